#include "app/subwindow/frame_spool.h"
#include "app/validation/run/project_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProjectData project;
    FrameSpool frames;
    _FILE_SAVE_PROGRESS progress;
    const std::atomic_bool cancel = false;
    if (LoadProjectFile(PutInput("project.LYV", data, size), project, frames, progress, cancel) == ProjectError::None) {
        for (int index = 0; index < frames.GetTempWaveFileCount(); ++index) {
            frames.Load(index);
        }
    }
    return 0;
}
