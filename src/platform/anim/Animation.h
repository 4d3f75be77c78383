#pragma once
#include <string>
#include <vector>
#include "platform/anim/Curve.h"

class Skeleton;

// One key of a number timeline: rotation uses value[0], translate and scale
// value[0..1], colour value[0..3]. `curve` leads from this key to the next.
struct Keyframe {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    Curve curve;
};

struct ValueTimeline {
    enum class Target : unsigned char { Rotate, Translate, Scale, Color };
    Target target = Target::Rotate;
    int index = 0;  // bone index, or slot index for Color
    std::vector<Keyframe> keys;

    int Channels() const;
    // False before the first key (the set-up value stays); otherwise the
    // value at time t into out[0..Channels()).
    bool Evaluate(float t, float out[4]) const;
};

struct AttachmentKey {
    float time = 0;
    int attachment = -1;  // name id, -1 hides the slot
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

// A named moment of an animation ("hit1", "attack1_1"), with optional values.
struct EventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<ValueTimeline> timelines;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventData> events;  // sorted by time

    // Poses the skeleton at `time` seconds into the animation over whatever
    // pose it has (normally the set-up pose). Bone offsets are relative to
    // the set-up pose, so one animation fits every variant of a skeleton.
    void Apply(Skeleton& skeleton, float time) const;
};
