// Feeds any bytes, framed as the server's packets, to a client that is logged into the sample town and goes on
// ticking and drawing between them. After each input the town is put back as the login left it, so that one input
// cannot lean on what an earlier one made.
//
// The seeds are what the stand-in sent during the login: each packet on its own, and all of them in a row.

#include "fuzz/fuzz_town.h"

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    std::vector<fuzz::Seed> seeds = fuzz::ArrivalPackets();
    fuzz::Seed all;
    for (const fuzz::Seed& packet : seeds)
        all.insert(all.end(), packet.begin(), packet.end());
    seeds.push_back(std::move(all));
    fuzz::PrepareCorpus(pArgc, pArgv, "server_packets", seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    fuzz::PlayPackets(Bytes(pData, size));
    fuzz::ResetTown();
    return 0;
}
