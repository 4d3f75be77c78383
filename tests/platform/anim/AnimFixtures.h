/*
 * Shared helpers for the animation tests: a small skeleton as JSON text, a parser wrapper that
 * reports errors through gtest, and a scratch folder for tests that need real files. Tests state
 * expected poses and event times worked out from the JSON numbers, so changing a number there
 * means changing those tests too.
 */
#pragma once
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "platform/anim/SkeletonData.h"

// A small skeleton whose numbers are easy to check by hand: a root, a hip
// at (0, 1), an arm on the hip at (0.5, 0) turned 90 degrees, and a weapon
// slot whose picture the skins decide.
inline const char* kTestSkeleton = R"({
  "name": "tester",
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1},
    {"name": "arm", "parent": "hip", "x": 0.5, "rotation": 90, "length": 1}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "body"},
    {"name": "hand", "bone": "arm", "color": "#ff000080", "attachment": "weapon"},
    {"name": "wing", "bone": "hip", "attachment": "wing"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"picture": "T/body", "width": 1, "height": 2}},
      "hand": {"weapon": {"picture": "T/stick"}, "gun": {"picture": "T/gun0"}}
    },
    "sword1": {"hand": {"weapon": {"picture": "T/sword1", "x": 0.3}}},
    "sword2": {"hand": {"weapon": {"picture": "T/sword2"}}},
    "gun1": {"hand": {"gun": {"picture": "T/gun1"}}},
    "wing1": {"wing": {"wing": {"picture": "T/wing1"}}}
  },
  "animations": {
    "walk": {
      "duration": 1,
      "bones": {"hip": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]}},
      "events": [{"time": 0.25, "name": "step"}, {"time": 0.75, "name": "step2"}]
    },
    "attack": {
      "bones": {
        "arm": {
          "rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 0.5, "angle": -90}],
          "translate": [{"time": 0, "x": 0, "y": 0, "curve": [0.5, 0, 0.5, 1]}, {"time": 1, "x": 2, "y": 4}],
          "scale": [{"time": 0, "x": 1, "y": 1, "curve": "InQuad"}, {"time": 1, "x": 3, "y": 0.5}]
        }
      },
      "slots": {
        "hand": {
          "attachment": [{"time": 0.2, "name": "gun"}, {"time": 0.6, "name": null}],
          "color": [{"time": 0, "color": "#000000"}, {"time": 1, "color": [1, 1, 1, 1]}]
        }
      },
      "events": [{"time": 0.4, "name": "hit2", "int": 7}, {"time": 0.2, "name": "hit1", "string": "s"},
                 {"time": 1, "name": "end"}]
    },
    "dead": {"duration": 0.5},
    "pose": {"bones": {"hip": {"translate": [{"time": 0.5, "x": 1, "y": 0}]}}}
  }
})";

// EXPECT records the failure but carries on, so the result can still be null. ASSERT would not
// compile here, as it needs a function that returns void.
inline std::shared_ptr<const SkeletonData> ParseOrFail(const std::string& text) {
    std::string error;
    auto data = SkeletonData::Parse(text, "test.json", error);
    EXPECT_TRUE(data) << error;
    return data;
}

// A scratch folder that goes away with the test.
class TempDir {
public:
    TempDir() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process: process 4321 gets bg_anim_4321_0, then bg_anim_4321_1.
        path = std::filesystem::temp_directory_path() /
               ("bg_anim_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code, a failed removal is ignored and does not throw, which in a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& rel, const std::string& text) const {
        // An ofstream does not create folders, so for art/T/body.svg the folder art/T has to be
        // made first.
        std::filesystem::create_directories((path / rel).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the caller goes on. An existing file is replaced.
        std::ofstream(path / rel) << text;
    }
    std::filesystem::path path;
    // Being inline, this is one counter for all test files linked together, so numbers do not
    // repeat between them.
    static inline int counter = 0;
};
