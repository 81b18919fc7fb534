// Writes the pairing tables shipped in data/pairing, one per even number of teams.
//   MakePairingTables <folder>
#include "tools/PairingTables.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: MakePairingTables <folder>\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    for (int teams = pairing::kFewestTeams; teams <= pairing::kMostTeams; teams += 2) {
        const std::string path = folder + "/" + pairing::TableName(teams);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string table = pairing::MakeTable(teams);
        out.write(table.data(), static_cast<std::streamsize>(table.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "%s could not be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
