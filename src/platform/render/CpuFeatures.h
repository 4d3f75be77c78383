#pragma once

// What the processor the game runs on can do beyond what the build
// targets: the pixel loops take their widest form once the program runs,
// asked once and remembered.
class CpuFeatures {
public:
    static bool Avx2();
    // AVX-512 with byte and word lanes and its 128/256-bit forms (F, BW, VL).
    static bool Avx512();
};
