/*
 * Samples keyed timelines at one moment and writes the values into a Skeleton's bones and slots.
 * Apply goes through the number timelines, taking values from Evaluate, then through the
 * attachment timelines. A timeline whose first key lies ahead writes nothing, so whatever the
 * skeleton held before shows through. Only local values change here; world matrices need
 * UpdateWorldTransform afterwards.
 */
#include "platform/anim/Animation.h"
#include <algorithm>
#include "platform/anim/Skeleton.h"

int ValueTimeline::Channels() const {
    switch (target) {
        case Target::Rotate: return 1;
        case Target::Translate:
        case Target::Scale: return 2;
        case Target::Color: return 4;
    }
    return 1;
}

bool ValueTimeline::Evaluate(float t, float out[4]) const {
    if (keys.empty() || t < keys.front().time) return false;
    // The key at or before t; keys sharing a time make a jump to the later one.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
    // t is not before the first key, so `it` is past begin() and it - 1 exists.
    const Keyframe& a = *(it - 1);
    const int n = Channels();
    if (it == keys.end()) {
        for (int i = 0; i < n; ++i) out[i] = a.value[i];
        return true;
    }
    const Keyframe& b = *it;
    float span = b.time - a.time;
    // Linear keys of 10 at 1 s and 30 at 3 s give f = 0.25 and the value 15 at 1.5 s.
    float f = span > 0 ? a.curve.Apply((t - a.time) / span) : 1.f;
    for (int i = 0; i < n; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return true;
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    const SkeletonData& data = skeleton.Data();
    float v[4];
    for (const ValueTimeline& tl : timelines) {
        if (!tl.Evaluate(time, v)) continue;
        switch (tl.target) {
            case ValueTimeline::Target::Rotate: {
                // Built from the set-up value, not the current one: a second animation keying this
                // bone replaces the first one's rotation instead of adding to it.
                skeleton.bones[tl.index].rotation = data.bones[tl.index].rotation + v[0];
                break;
            }
            case ValueTimeline::Target::Translate: {
                auto& b = skeleton.bones[tl.index];
                b.x = data.bones[tl.index].x + v[0];
                b.y = data.bones[tl.index].y + v[1];
                break;
            }
            case ValueTimeline::Target::Scale: {
                auto& b = skeleton.bones[tl.index];
                // Scale keys are factors: set-up 2 with key 0.5 gives 1.
                b.scaleX = data.bones[tl.index].scaleX * v[0];
                b.scaleY = data.bones[tl.index].scaleY * v[1];
                break;
            }
            case ValueTimeline::Target::Color: {
                skeleton.slots[tl.index].color = Color(v[0], v[1], v[2], v[3]);
                break;
            }
        }
    }
    for (const AttachmentTimeline& tl : attachments) {
        if (tl.keys.empty() || time < tl.keys.front().time) continue;
        auto it = std::upper_bound(tl.keys.begin(), tl.keys.end(), time,
                                   [](float t, const AttachmentKey& k) { return t < k.time; });
        skeleton.slots[tl.slot].attachment = (it - 1)->attachment;
    }
}
