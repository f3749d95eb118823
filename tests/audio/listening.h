// What a test hears of the music: songs of one held note that it writes itself, and the pitch and loudness of what
// the mixer plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A MIDI file of one note of the recorder, at 120 beats a minute.
std::vector<uint8_t> OneNoteSong(int key, double seconds);

// Writes it as the song of that number in the install folder's "music" folder.
void WriteSong(int song, int key, double seconds);

// Of the left side of interleaved frames.
double Loudness(const std::vector<int16_t>& frames);

constexpr double kA3 = 220, kA4 = 440, kA5 = 880;
constexpr int kKeyA3 = 57, kKeyA4 = 69, kKeyA5 = 81;

// Which of the three sounds, or 0 for silence or anything else.
double HeardNote(const std::vector<int16_t>& frames);
