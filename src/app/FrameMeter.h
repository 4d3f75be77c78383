#pragma once
#include <string>
#include <vector>

// Frame times of a windowed run, for the frame-rate benchmark: each Mark is
// one presented frame. The report gives frames per second, the median and
// 99th-percentile frame time, CPU per frame and the peak memory.
class FrameMeter {
public:
    void Start();
    void Mark();
    double Elapsed() const;
    std::string Report() const;

private:
    double start_ = 0, last_ = 0, cpuStart_ = 0;
    std::vector<double> frames_;
};
