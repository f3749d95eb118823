// Undoes the fixed Huffman code in which a game server sends. Each packet ends with a code of its own and is padded
// to a whole byte.
#pragma once

#include "app/core/types.h"

// Makes the decode tree that all connections share; a second call does nothing.
void BuildHuffmanTree();

struct HuffmanProgress {
    size_t bitPosition = 0; // just behind the last whole code, counted from the top bit of the first byte
    size_t written = 0;
};

// Decodes from the given bit until the input is used up or the output is full. A code that is cut off is left alone.
HuffmanProgress HuffmanDecode(Bytes input, size_t bitPosition, std::span<uint8_t> output);
