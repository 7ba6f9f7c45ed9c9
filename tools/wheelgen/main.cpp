// kw_wheelgen: makes the wheel tables ("5 In 6", "4 In 5", "6 In 7" ...). `search` runs offline and writes
// the data files of data/wheels; `build` runs at build time and turns those files into the wheel database.

#include "buildcommand.h"
#include "searchcommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: kw_wheelgen search --out DIR [--ticket-size 6|5|7] [--guarantee T] [--from N] [--to N]\n"
    "                          [--seed S] [--steps N] [--minutes M] [--jobs J]\n"
    "                          [--method exchange|annealing|orbits] [--rotation LENGTHxCYCLES] "
    "[--free-tickets N]\n"
    "                          [--temperatures T1,T2] [--cooling-steps N] [--reheat-steps N]\n"
    "                          [--resume] [--replace] [--keep WHEELFILE]\n"
    "       kw_wheelgen build --in DIR --out FILE\n";

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "search") {
        return kw::wheelgen::runSearchCommand(args);
    }
    if (command == "build") {
        return kw::wheelgen::runBuildCommand(argc, argv, args);
    }
    std::cerr << kUsage;
    return 2;
}
