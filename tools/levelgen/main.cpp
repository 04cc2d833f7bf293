// levelgen: level packs from word lists. See LevelGenCommand::Usage.
#include "tools/levelgen/LevelGenCommand.h"
#include "tools/levelgen/LevelGenError.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help") {
        std::cout << LevelGen::LevelGenCommand::Usage;
        // No arguments is a usage error with status 2, while asking for help succeeds.
        return args.empty() ? 2 : 0;
    }
    try {
        // Parsing sits inside the try too, so a LevelGenError from either step ends with a message
        // and status 1.
        LevelGen::LevelGenCommand::Parse(args).Run(std::cout);
    } catch (const LevelGen::LevelGenError& e) {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
