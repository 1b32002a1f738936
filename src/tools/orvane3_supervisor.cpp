// orvane3-supervisor: classroom tasks for the people who run the simulator.

#include "session_file.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

int makeDemo() {
    auto record = std::make_unique<orvane::SessionRecord>();
    orvane::ResetSession(*record);
    record->ProductTag = orvane::kProductTag;
    record->SessionReference = "DEMO";
    record->StudentNames = "Demonstration";
    if (!orvane::SaveSessionFile(orvane::SessionsFolder(), *record)) {
        std::fprintf(stderr, "orvane3-supervisor: cannot write Sessions/DEMO.tvr (is there a Sessions folder here?)\n");
        return 1;
    }
    std::printf("Created Sessions/DEMO.tvr\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "demo")
        return makeDemo();
    std::fprintf(stderr, "usage: orvane3-supervisor demo\n");
    return 2;
}
