#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "platform/anim/Animation.h"
#include "platform/core/Math.h"

// Skeleton files: assets/skeletons/**/*.json (the full reference, with the
// playback rules and the path aliases, is assets/skeletons/FORMAT.md; the
// demo.json there is a complete example). One JSON object:
//
//   "name"        optional display name (default: the file name)
//   "bones"       list; a parent is listed before its children.
//                 {"name", "parent" (absent for a root), "x", "y",
//                  "rotation" (degrees, counter-clockwise), "scaleX",
//                  "scaleY", "length"}  -- the set-up pose, relative to the
//                 parent, in world units with y up. Defaults 0 / scale 1.
//   "slots"       list in draw order (first is drawn at the back).
//                 {"name", "bone", "color" ("#RRGGBB[AA]" or [r,g,b,a] in
//                  0..1, default white), "attachment" (the set-up attachment
//                  name, absent or null for none)}
//   "skins"       {"skinName": {"slotName": {"attachmentName": {
//                    "picture" (art path under assets/art/ without the
//                     extension, e.g. "Demo/body" for art/Demo/body.svg),
//                    "x", "y", "rotation", "width", "height"  -- the picture's
//                    centre, turn and size in the bone's space}}}}
//                 "default" is always worn; other skins are laid over it in
//                 the order they are put on, the last one winning, so
//                 "sword2" + "wing1" dress one skeleton without a file per
//                 variant. A slot names an attachment; the skins say which
//                 picture that name is.
//   "animations"  {"animName": {
//                    "duration" (optional; at least the last key or event),
//                    "bones": {"boneName": {
//                       "rotate":    [{"time", "angle", "curve"}],  added to set-up
//                       "translate": [{"time", "x", "y", "curve"}], added to set-up
//                       "scale":     [{"time", "x", "y", "curve"}]}}, times set-up
//                    "slots": {"slotName": {
//                       "attachment": [{"time", "name" (null hides)}],
//                       "color":      [{"time", "color", "curve"}]}},
//                    "events": [{"time", "name", "int", "float", "string"}]}}
//
// "curve" is how a key moves to the next one: "linear" (default), "stepped",
// an easing name ("OutSine", "InOutQuad", ...) or a bezier [x1, y1, x2, y2].
// Key times must not go down. Before a timeline's first key the set-up value
// shows; after its last key the last value holds.

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color = Color::white();
    int attachment = -1;  // set-up attachment name id, -1 for none
};

// One picture placed on a slot's bone.
struct AttachmentData {
    std::string name;
    std::string picture;  // art path, relative to assets/art/, no extension
    float x = 0, y = 0, rotation = 0, width = 1, height = 1;
    // Picture space -> bone space: centres the unit square on (x, y).
    Affine2D LocalMatrix() const;
    // LocalMatrix() as read from the file, worked out once there: figures
    // ask for it for every part they draw, every frame.
    Affine2D local;
};

struct SkinData {
    std::string name;
    // (slot index, attachment name id) -> picture
    std::map<std::pair<int, int>, AttachmentData> attachments;
};

class SkeletonData;

// What a skeleton path names: the parsed file and the skins a new figure of
// it wears (for example "SkeletonHero/Hero0_2_Wing1" is hero0 with the
// sword2, gun2 and wing1 skins).
struct SkeletonAsset {
    std::shared_ptr<const SkeletonData> data;
    std::vector<std::string> skins;
    explicit operator bool() const { return data != nullptr; }
};

class SkeletonData {
public:
    std::string name;
    std::string source;  // the file it came from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::string> attachmentNames;  // name ids used by slots and timelines
    std::vector<SkinData> skins;               // skins[0] is "default" (maybe empty)
    std::vector<Animation> animations;         // in file order

    int FindBone(const std::string& boneName) const;
    int FindSlot(const std::string& slotName) const;
    int FindSkin(const std::string& skinName) const;
    int FindAttachmentName(const std::string& attachmentName) const;
    const Animation* FindAnimation(const std::string& animName) const;
    // Every picture any skin of this skeleton names, sorted, no repeats.
    std::vector<std::string> PicturePaths() const;

    // Parses a skeleton file's text. nullptr with a message naming the
    // source and the offending entry when the text is not a valid skeleton.
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& source, std::string& error);
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::ordered_json& doc, const std::string& source, std::string& error);

    // Loads (once; later calls share the cached data) what a skeleton path
    // names, through the aliases of SkeletonLibrary. An empty asset and an
    // error line in the log when the path cannot be served.
    static SkeletonAsset Load(const std::string& path, std::string* error = nullptr);

    // True the first time an unknown animation name is asked of this data,
    // so a figure that asks every frame logs the mistake once.
    bool FirstMissOf(const std::string& animName) const;

private:
    friend class SkeletonDataParser;
    std::unordered_map<std::string, int> boneIndex_, slotIndex_, skinIndex_, nameIndex_, animIndex_;
    mutable std::set<std::string> missedAnimations_;
};
