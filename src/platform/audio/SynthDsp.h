#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Small signal-processing pieces the sound synthesiser is built from. All run
// at a fixed 44.1 kHz and are deterministic, so a sound renders the same on
// every machine and every run.
namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Table sine: the synthesiser calls sine millions of times per music loop.
class SineTable {
public:
    static double Turn(double phase) {  // phase in turns, any value
        static const SineTable table;
        double p = phase - std::floor(phase);
        double x = p * kSize;
        int i = static_cast<int>(x);
        double f = x - i;
        return table.v_[i] + (table.v_[i + 1] - table.v_[i]) * f;
    }

private:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) v_[i] = std::sin(kTwoPi * i / kSize);
    }
    std::array<double, kSize + 1> v_{};
};

// xorshift32: cheap, and the same numbers everywhere for a given seed.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double Bipolar() { return (Next() >> 8) * (2.0 / 16777216.0) - 1.0; }
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }

private:
    uint32_t s_;
};

// Smooths the steps of a naive saw or square so high notes do not alias.
inline double PolyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Second-order filter (the usual cookbook forms), transposed direct form II.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };
    void Set(Type type, double freq, double q, double rate) {
        freq = std::fmin(std::fmax(freq, 10.0), rate * 0.45);
        double w = kTwoPi * freq / rate;
        double c = std::cos(w), s = std::sin(w);
        double alpha = s / (2 * q);
        double a0 = 1 + alpha;
        switch (type) {
        case Type::LowPass: b0_ = (1 - c) / 2; b1_ = 1 - c; b2_ = (1 - c) / 2; break;
        case Type::HighPass: b0_ = (1 + c) / 2; b1_ = -(1 + c); b2_ = (1 + c) / 2; break;
        case Type::BandPass: b0_ = alpha; b1_ = 0; b2_ = -alpha; break;
        }
        a1_ = -2 * c;
        a2_ = 1 - alpha;
        b0_ /= a0; b1_ /= a0; b2_ /= a0; a1_ /= a0; a2_ /= a0;
    }
    double Process(double x) {
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Feedback delay with a darkening filter in the loop, like a tape echo.
class Echo {
public:
    Echo(double delaySeconds, double feedback, double mix, double rate)
        : buf_(static_cast<size_t>(std::fmax(1.0, delaySeconds * rate)), 0.f), fb_(feedback), mix_(mix) {}
    double Process(double x) {
        double d = buf_[pos_];
        lp_ += 0.35 * (d - lp_);
        buf_[pos_] = static_cast<float>(x + fb_ * lp_);
        if (++pos_ == buf_.size()) pos_ = 0;
        return x + mix_ * d;
    }

private:
    std::vector<float> buf_;
    size_t pos_ = 0;
    double fb_, mix_, lp_ = 0;
};

// A small room: parallel damped combs into series all-passes.
class Reverb {
public:
    Reverb(double size, double damp, double mix, int spread = 0) : mix_(mix) {
        static const int combLens[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int apLens[4] = {556, 441, 341, 225};
        double scale = 0.6 + 0.8 * size;
        feedback_ = 0.70 + 0.26 * size;
        damp_ = 0.05 + 0.6 * damp;
        for (int i = 0; i < 8; ++i) combs_[i].buf.assign(static_cast<size_t>(combLens[i] * scale) + spread, 0.f);
        for (int i = 0; i < 4; ++i) aps_[i].buf.assign(static_cast<size_t>(apLens[i]) + spread, 0.f);
    }
    double Process(double x) {
        double in = x * 0.03, out = 0;
        for (auto& c : combs_) {
            double y = c.buf[c.pos];
            c.store = y * (1 - damp_) + c.store * damp_;
            c.buf[c.pos] = static_cast<float>(in + c.store * feedback_);
            if (++c.pos == c.buf.size()) c.pos = 0;
            out += y;
        }
        for (auto& a : aps_) {
            double b = a.buf[a.pos];
            a.buf[a.pos] = static_cast<float>(out + b * 0.5);
            if (++a.pos == a.buf.size()) a.pos = 0;
            out = b - out;
        }
        return x + mix_ * out;
    }

private:
    struct Line {
        std::vector<float> buf;
        size_t pos = 0;
        double store = 0;
    };
    std::array<Line, 8> combs_;
    std::array<Line, 4> aps_;
    double feedback_, damp_, mix_;
};

// Removes any constant offset that saturation leaves behind.
class DcBlock {
public:
    double Process(double x) {
        double y = x - x1_ + 0.995 * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    double x1_ = 0, y1_ = 0;
};

}  // namespace synth
