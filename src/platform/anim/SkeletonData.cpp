/*
 * Turns the JSON text of a skeleton file into a SkeletonData whose bones, slots, skins, pictures
 * and animations refer to each other by integer index instead of by name. Parse reads the text,
 * FromJson creates the object and derives a fallback name, and SkeletonDataParser fills it section
 * by section. Each section looks names up in the index maps filled by the sections before it, so
 * their order is fixed. The first bad entry stops the read, and the caller gets a null pointer
 * plus a message. Afterwards the Find methods answer name lookups from the same maps.
 */
#include "platform/anim/SkeletonData.h"
#include <cmath>
#include <limits>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include "platform/anim/SkeletonLibrary.h"

using json = nlohmann::ordered_json;

// Width and height go in as the scale, so a unit square centred on the origin takes the picture's
// size before it is turned and moved. With x = 3, width = 2 and no rotation, its left and right
// edges at -0.5 and 0.5 land on 2 and 4.
Affine2D AttachmentData::LocalMatrix() const {
    return Affine2D::TRS({x, y}, rotation, {width, height});
}

namespace {
// Looks up with find because operator[] would insert missing names and cannot be called on a const
// map. An unknown name gives -1, which can never be a valid index, so callers test for a negative
// result.
int findIn(const std::unordered_map<std::string, int>& m, const std::string& k) {
    auto it = m.find(k);
    return it == m.end() ? -1 : it->second;
}
}  // namespace

int SkeletonData::FindBone(const std::string& n) const { return findIn(boneIndex_, n); }
int SkeletonData::FindSlot(const std::string& n) const { return findIn(slotIndex_, n); }
int SkeletonData::FindSkin(const std::string& n) const { return findIn(skinIndex_, n); }
int SkeletonData::FindAttachmentName(const std::string& n) const { return findIn(nameIndex_, n); }

// The pointer aims into the animations vector, so it is good only while this SkeletonData lives
// and that vector is not changed. An unknown name gives nullptr.
const Animation* SkeletonData::FindAnimation(const std::string& n) const {
    int i = findIn(animIndex_, n);
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

std::vector<std::string> SkeletonData::PicturePaths() const {
    // The set does both jobs here: it drops a picture shared by several skins or slots, and it
    // leaves the paths in sorted order for the copy into the vector.
    std::set<std::string> out;
    for (const SkinData& s : skins)
        for (const auto& [k, a] : s.attachments) out.insert(a.picture);
    return {out.begin(), out.end()};
}

// insert reports whether the name was new, so the first call for a name gives true and later ones
// false. It does not check that the animation is really missing; the caller does that first. The
// set is mutable because figures hold this data as const, and it is shared by all of them.
bool SkeletonData::FirstMissOf(const std::string& animName) const {
    return missedAnimations_.insert(animName).second;
}

SkeletonAsset SkeletonData::Load(const std::string& path, std::string* error) {
    return SkeletonLibrary::Load(path, error);
}

// Reads one document into a SkeletonData. Every failure names the entry it
// is in, so a broken file can be fixed from the message alone.
class SkeletonDataParser {
public:
    // Keeps references only, so the data and the error text must outlive the parser. Run is meant
    // for a fresh SkeletonData: the sections append to its vectors, and Skins adds a default skin
    // on each call.
    SkeletonDataParser(SkeletonData& d, std::string& e) : data(d), error(e) {}

    bool Run(const json& doc) {
        if (!doc.is_object()) return Fail("the file must hold one JSON object");
        if (doc.contains("name")) {
            if (!doc["name"].is_string()) return Fail("\"name\" must be a text");
            data.name = doc["name"].get<std::string>();
        }
        // The && chain stops at the first section that fails. Slots needs the bone indices, Skins
        // needs the slot indices, and Animations needs both, so swapping the calls would make
        // valid names look unknown.
        return Bones(doc) && Slots(doc) && Skins(doc) && Animations(doc);
    }

private:
    SkeletonData& data;
    std::string& error;

    // Returns false so that a check can report and leave in one statement. The source is put in
    // front of the message, which is why FromJson sets it before parsing starts.
    bool Fail(const std::string& msg) {
        error = data.source + ": " + msg;
        return false;
    }

    // A JSON number that a float can hold; anything larger (or not finite)
    // is refused rather than converted, which would be undefined.
    static bool AsFloat(const json& j, float& out) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    // A missing key is fine and yields the fallback. A key that is present but not a usable
    // number, null included, is an error, and out then still holds the fallback.
    static bool Number(const json& obj, const char* key, float& out, float fallback) {
        out = fallback;
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        return AsFloat(*it, out);
    }
    // Each field is a key, the float to fill and its default. Fields listed before a bad one have
    // already been written when this fails, which does no harm because callers then drop the
    // half-filled struct.
    bool Numbers(const json& obj, const std::string& where,
                 std::initializer_list<std::pair<const char*, std::pair<float*, float>>> fields) {
        for (auto& f : fields)
            if (!Number(obj, f.first, *f.second.first, f.second.second))
                return Fail(where + ": \"" + f.first + "\" must be a number");
        return true;
    }
    // Shared by bones, slots and events. An empty name is refused like a missing one. The caller
    // passes a position or a parent entry as the place, since the entry has no name to report
    // until this succeeds.
    bool Name(const json& obj, const std::string& where, std::string& out) {
        auto it = obj.find("name");
        if (it == obj.end() || !it->is_string() || it->get<std::string>().empty())
            return Fail(where + " needs a \"name\" text");
        out = it->get<std::string>();
        return true;
    }

    static bool ParseHex(const std::string& s, Color& out) {
        std::string h = s;
        if (!h.empty() && h[0] == '#') h.erase(0, 1);
        if (h.size() != 6 && h.size() != 8) return false;
        // Every character is checked first because strtol would quietly take a sign or a space, or
        // stop early at a bad digit, and still return a number.
        for (char c : h)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        // Reads two hex digits starting at i and scales 0..255 to 0..1. "#FF8000" loses its '#',
        // then gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1 because there are only
        // six digits.
        auto byte = [&](size_t i) { return std::strtol(h.substr(i, 2).c_str(), nullptr, 16) / 255.f; };
        out = Color(byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.f);
        return true;
    }
    bool ColorValue(const json& j, const std::string& where, Color& out) {
        // A string that is not valid hex does not return here. It is not an array either, so it
        // falls through to the message at the end that lists the accepted forms.
        if (j.is_string() && ParseHex(j.get<std::string>(), out)) return true;
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            // Alpha starts at 1, so a three-part colour comes out opaque.
            float c[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < j.size(); ++i) {
                if (!AsFloat(j[i], c[i])) return Fail(where + ": colour parts must be numbers");
            }
            out = Color(c[0], c[1], c[2], c[3]);
            return true;
        }
        return Fail(where + ": colour must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1");
    }

    // Gives each distinct attachment name one id, its position in attachmentNames: the first new
    // name gets 0, the next 1, and a repeat gets its old id back. Slots, skins and timelines all
    // come through here, so they agree on the ids whichever of them mentions a name first. The
    // name need not have a picture in any skin.
    int InternName(const std::string& n) {
        auto it = data.nameIndex_.find(n);
        if (it != data.nameIndex_.end()) return it->second;
        int id = static_cast<int>(data.attachmentNames.size());
        data.attachmentNames.push_back(n);
        data.nameIndex_[n] = id;
        return id;
    }

    bool Bones(const json& doc) {
        auto it = doc.find("bones");
        if (it == doc.end() || !it->is_array() || it->empty())
            return Fail("\"bones\" must be a list with at least one bone");
        for (const json& jb : *it) {
            BoneData b;
            // The index is the position the bone will take, read before it is appended. Slots
            // number themselves the same way.
            b.index = static_cast<int>(data.bones.size());
            if (!jb.is_object()) return Fail("bone " + std::to_string(b.index) + " must be an object");
            if (!Name(jb, "bone " + std::to_string(b.index), b.name)) return false;
            const std::string where = "bone \"" + b.name + "\"";
            if (data.boneIndex_.count(b.name)) return Fail(where + " is listed twice");
            // A null parent counts as absent, and the bone stays a root with parent -1.
            if (jb.contains("parent") && !jb["parent"].is_null()) {
                if (!jb["parent"].is_string()) return Fail(where + ": \"parent\" must be a bone name");
                const std::string p = jb["parent"].get<std::string>();
                // Only bones already stored can be found, and this one is registered at the end of
                // the loop. A bone that names itself or a later bone is therefore refused, cycles
                // cannot arise, and a parent's index is always lower than its child's.
                b.parent = data.FindBone(p);
                if (b.parent < 0)
                    return Fail(where + " names parent \"" + p + "\", which is not a bone listed before it");
            }
            if (!Numbers(jb, where, {{"x", {&b.x, 0.f}}, {"y", {&b.y, 0.f}}, {"rotation", {&b.rotation, 0.f}},
                                     {"scaleX", {&b.scaleX, 1.f}}, {"scaleY", {&b.scaleY, 1.f}},
                                     {"length", {&b.length, 0.f}}}))
                return false;
            // Must come before the push_back, which moves the name out of b.
            data.boneIndex_[b.name] = b.index;
            data.bones.push_back(std::move(b));
        }
        return true;
    }

    bool Slots(const json& doc) {
        auto it = doc.find("slots");
        if (it == doc.end()) return true;
        if (!it->is_array()) return Fail("\"slots\" must be a list");
        for (const json& js : *it) {
            SlotData s;
            s.index = static_cast<int>(data.slots.size());
            if (!js.is_object()) return Fail("slot " + std::to_string(s.index) + " must be an object");
            if (!Name(js, "slot " + std::to_string(s.index), s.name)) return false;
            const std::string where = "slot \"" + s.name + "\"";
            // Names have to be unique because skins and animations address slots by name, and the
            // map could keep just one index for each.
            if (data.slotIndex_.count(s.name)) return Fail(where + " is listed twice");
            if (!js.contains("bone") || !js["bone"].is_string()) return Fail(where + " needs a \"bone\" name");
            const std::string bone = js["bone"].get<std::string>();
            s.bone = data.FindBone(bone);
            if (s.bone < 0) return Fail(where + " names unknown bone \"" + bone + "\"");
            if (js.contains("color") && !ColorValue(js["color"], where, s.color)) return false;
            // Null and absent both leave the slot without a set-up attachment, id -1.
            if (js.contains("attachment") && !js["attachment"].is_null()) {
                if (!js["attachment"].is_string()) return Fail(where + ": \"attachment\" must be a name or null");
                s.attachment = InternName(js["attachment"].get<std::string>());
            }
            data.slotIndex_[s.name] = s.index;
            data.slots.push_back(std::move(s));
        }
        return true;
    }

    bool Skins(const json& doc) {
        // The default skin is created before the section is looked for, so skins[0] exists even in
        // a file without skins, and the other skins are numbered from 1.
        SkinData def;
        def.name = "default";
        data.skins.push_back(std::move(def));
        data.skinIndex_["default"] = 0;
        auto it = doc.find("skins");
        if (it == doc.end()) return true;
        if (!it->is_object()) return Fail("\"skins\" must be an object of skin name -> slots");
        for (auto& [skinName, jskin] : it->items()) {
            int sid = 0;
            // An entry called "default" fills skin 0, made above, instead of adding a second skin
            // with that name, wherever it stands in the file.
            if (skinName != "default") {
                sid = static_cast<int>(data.skins.size());
                SkinData s;
                s.name = skinName;
                data.skins.push_back(std::move(s));
                data.skinIndex_[skinName] = sid;
            }
            const std::string where = "skin \"" + skinName + "\"";
            if (!jskin.is_object()) return Fail(where + " must be an object of slot name -> attachments");
            for (auto& [slotName, jslot] : jskin.items()) {
                int slot = data.FindSlot(slotName);
                if (slot < 0) return Fail(where + " names unknown slot \"" + slotName + "\"");
                if (!jslot.is_object()) return Fail(where + ", slot \"" + slotName + "\" must be an object of attachments");
                for (auto& [attName, ja] : jslot.items()) {
                    const std::string aw = where + ", attachment \"" + slotName + "/" + attName + "\"";
                    if (!ja.is_object()) return Fail(aw + " must be an object");
                    AttachmentData a;
                    a.name = attName;
                    if (!ja.contains("picture") || !ja["picture"].is_string() || ja["picture"].get<std::string>().empty())
                        return Fail(aw + " needs a \"picture\" path");
                    a.picture = ja["picture"].get<std::string>();
                    // Art is named without its extension, as the picture cache expects.
                    for (const char* ext : {".svg", ".png"}) {
                        const size_t n = std::char_traits<char>::length(ext);
                        // The path must be longer than the extension, so a picture called just
                        // ".svg" is kept and never becomes empty. "Demo/body.svg" turns into
                        // "Demo/body". Both extensions are tried in turn, so "body.png.svg" loses
                        // both.
                        if (a.picture.size() > n && a.picture.compare(a.picture.size() - n, n, ext) == 0)
                            a.picture.resize(a.picture.size() - n);
                    }
                    if (!Numbers(ja, aw, {{"x", {&a.x, 0.f}}, {"y", {&a.y, 0.f}}, {"rotation", {&a.rotation, 0.f}},
                                          {"width", {&a.width, 1.f}}, {"height", {&a.height, 1.f}}}))
                        return false;
                    // Has to wait until Numbers has filled in the position, turn and size, because
                    // the matrix is a snapshot that does not follow later changes to those fields.
                    a.local = a.LocalMatrix();
                    int nid = InternName(attName);
                    // The key holds slot and name id together, so two slots can use the same
                    // attachment name for different pictures. With "blade" as id 5, slots 2 and 3
                    // store it under {2, 5} and {3, 5}.
                    data.skins[static_cast<size_t>(sid)].attachments[{slot, nid}] = std::move(a);
                }
            }
        }
        return true;
    }

    // The caller sets tl.target first, since it decides which fields a key is read from. last is
    // raised to this timeline's final key time and never lowered, so one variable passed through
    // all timelines ends up with the latest time of the animation.
    bool Keys(const json& jkeys, const std::string& where, ValueTimeline& tl, float& last) {
        if (!jkeys.is_array() || jkeys.empty()) return Fail(where + " must be a list of keys");
        // Starting below zero lets a first key at time 0 pass the order check. Equal times are
        // accepted; only a step back is refused. A key without "time" counts as 0, so it fails
        // after any later key.
        float prev = -1;
        for (const json& jk : jkeys) {
            if (!jk.is_object()) return Fail(where + ": every key must be an object");
            Keyframe k;
            if (!Number(jk, "time", k.time, 0.f)) return Fail(where + ": \"time\" must be a number");
            if (k.time < 0) return Fail(where + ": key time " + std::to_string(k.time) + " is negative");
            if (k.time < prev) return Fail(where + ": key times must not go down");
            prev = k.time;
            bool ok = true;
            switch (tl.target) {
                case ValueTimeline::Target::Rotate:
                    ok = Number(jk, "angle", k.value[0], 0.f);
                    break;
                case ValueTimeline::Target::Translate:
                    ok = Number(jk, "x", k.value[0], 0.f) && Number(jk, "y", k.value[1], 0.f);
                    break;
                case ValueTimeline::Target::Scale:
                    // Scale multiplies the set-up pose, so a part left out defaults to 1, while an
                    // omitted angle or offset defaults to 0. Either way a missing value means no
                    // change.
                    ok = Number(jk, "x", k.value[0], 1.f) && Number(jk, "y", k.value[1], 1.f);
                    break;
                case ValueTimeline::Target::Color: {
                    Color c;
                    if (!jk.contains("color")) return Fail(where + ": every key needs a \"color\"");
                    if (!ColorValue(jk["color"], where, c)) return false;
                    k.value[0] = c.r; k.value[1] = c.g; k.value[2] = c.b; k.value[3] = c.a;
                    break;
                }
            }
            if (!ok) return Fail(where + ": key values must be numbers");
            std::string curveError;
            // Without a "curve" the key keeps the default curve of Keyframe. Curve::FromJson
            // supplies the reason for a failure, and the place is added here.
            if (jk.contains("curve") && !Curve::FromJson(jk["curve"], k.curve, curveError))
                return Fail(where + ": " + curveError);
            tl.keys.push_back(k);
        }
        // back() is valid because an empty key list was refused at the top.
        last = std::max(last, tl.keys.back().time);
        return true;
    }

    // Fills anim from its bones, slots and events, all optional. Names are resolved to indices
    // here, and an unknown one is an error, so playback needs no name lookups to find its targets.
    bool OneAnimation(const std::string& name, const json& ja, Animation& anim) {
        const std::string where = "animation \"" + name + "\"";
        if (!ja.is_object()) return Fail(where + " must be an object");
        anim.name = name;
        float last = 0;
        if (auto it = ja.find("bones"); it != ja.end()) {
            if (!it->is_object()) return Fail(where + ": \"bones\" must be an object of bone name -> timelines");
            for (auto& [boneName, jtl] : it->items()) {
                int bone = data.FindBone(boneName);
                if (bone < 0) return Fail(where + " names unknown bone \"" + boneName + "\"");
                if (!jtl.is_object()) return Fail(where + ", bone \"" + boneName + "\" must be an object of timelines");
                for (auto& [kind, jkeys] : jtl.items()) {
                    ValueTimeline tl;
                    tl.index = bone;
                    // An unknown kind fails the whole file, so a misspelt timeline is reported
                    // instead of being silently left out.
                    if (kind == "rotate") tl.target = ValueTimeline::Target::Rotate;
                    else if (kind == "translate") tl.target = ValueTimeline::Target::Translate;
                    else if (kind == "scale") tl.target = ValueTimeline::Target::Scale;
                    else return Fail(where + ", bone \"" + boneName + "\": unknown timeline \"" + kind +
                                     "\" (rotate, translate or scale)");
                    if (!Keys(jkeys, where + ", bone \"" + boneName + "\" " + kind, tl, last)) return false;
                    anim.timelines.push_back(std::move(tl));
                }
            }
        }
        if (auto it = ja.find("slots"); it != ja.end()) {
            if (!it->is_object()) return Fail(where + ": \"slots\" must be an object of slot name -> timelines");
            for (auto& [slotName, jtl] : it->items()) {
                int slot = data.FindSlot(slotName);
                if (slot < 0) return Fail(where + " names unknown slot \"" + slotName + "\"");
                if (!jtl.is_object()) return Fail(where + ", slot \"" + slotName + "\" must be an object of timelines");
                for (auto& [kind, jkeys] : jtl.items()) {
                    const std::string tw = where + ", slot \"" + slotName + "\" " + kind;
                    if (kind == "color") {
                        ValueTimeline tl;
                        tl.target = ValueTimeline::Target::Color;
                        tl.index = slot;
                        if (!Keys(jkeys, tw, tl, last)) return false;
                        anim.timelines.push_back(std::move(tl));
                    } else if (kind == "attachment") {
                        // Attachment keys have their own type and loop because they hold a name
                        // id, not numbers to blend, so no "curve" is read for them.
                        AttachmentTimeline tl;
                        tl.slot = slot;
                        if (!jkeys.is_array() || jkeys.empty()) return Fail(tw + " must be a list of keys");
                        float prev = -1;
                        for (const json& jk : jkeys) {
                            if (!jk.is_object()) return Fail(tw + ": every key must be an object");
                            AttachmentKey k;
                            if (!Number(jk, "time", k.time, 0.f)) return Fail(tw + ": \"time\" must be a number");
                            if (k.time < 0 || k.time < prev) return Fail(tw + ": key times must be 0 or more and not go down");
                            prev = k.time;
                            // "name" has to be written out even to hide the part: null leaves the
                            // key's attachment at its default, while a missing "name" is an error
                            // and cannot be mistaken for hiding.
                            if (!jk.contains("name")) return Fail(tw + ": every key needs a \"name\" (null hides)");
                            if (jk["name"].is_string()) k.attachment = InternName(jk["name"].get<std::string>());
                            else if (!jk["name"].is_null()) return Fail(tw + ": \"name\" must be a text or null");
                            tl.keys.push_back(k);
                        }
                        last = std::max(last, tl.keys.back().time);
                        anim.attachments.push_back(std::move(tl));
                    } else {
                        return Fail(where + ", slot \"" + slotName + "\": unknown timeline \"" + kind +
                                    "\" (attachment or color)");
                    }
                }
            }
        }
        if (auto it = ja.find("events"); it != ja.end()) {
            if (!it->is_array()) return Fail(where + ": \"events\" must be a list");
            for (const json& je : *it) {
                if (!je.is_object()) return Fail(where + ": every event must be an object");
                EventData e;
                if (!Name(je, where + ", event", e.name)) return false;
                const std::string ew = where + ", event \"" + e.name + "\"";
                if (!Numbers(je, ew, {{"time", {&e.time, 0.f}}, {"float", {&e.floatValue, 0.f}}})) return false;
                if (e.time < 0) return Fail(ew + ": time must be 0 or more");
                if (auto iv = je.find("int"); iv != je.end()) {
                    // Anything that is not a number becomes 0.5, which fails the whole-number test
                    // below, so one message covers both cases. 3 and 3.0 pass, 3.5 and "3" do not.
                    const double d = iv->is_number() ? iv->get<double>() : 0.5;
                    // Tested as a double, which holds every 32-bit integer exactly, because
                    // converting an out-of-range value to int is undefined. The negated form also
                    // turns away NaN, for which both comparisons are false.
                    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) ||
                        d != std::floor(d))
                        return Fail(ew + ": \"int\" must be a whole number within 32 bits");
                    e.intValue = static_cast<int>(d);
                }
                if (je.contains("string")) {
                    if (!je["string"].is_string()) return Fail(ew + ": \"string\" must be a text");
                    e.stringValue = je["string"].get<std::string>();
                }
                last = std::max(last, e.time);
                anim.events.push_back(std::move(e));
            }
            // Unlike keys, events may be listed in any order in the file. The stable sort puts
            // them in time order and keeps events with equal times in the order they were written.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const EventData& a, const EventData& b) { return a.time < b.time; });
        }
        float duration = 0;
        if (!Number(ja, "duration", duration, 0.f) || duration < 0)
            return Fail(where + ": \"duration\" must be a number of 0 or more");
        // A written duration can lengthen the animation but not cut it short. With the last key at
        // 1.2 and an event at 1.5, a duration of 1 gives 1.5 and a duration of 2 gives 2, which
        // holds the final pose for the extra time.
        anim.duration = std::max(duration, last);
        return true;
    }

    bool Animations(const json& doc) {
        auto it = doc.find("animations");
        if (it == doc.end()) return true;
        if (!it->is_object()) return Fail("\"animations\" must be an object of animation name -> timelines");
        for (auto& [name, ja] : it->items()) {
            Animation anim;
            // The animation is built in a local and stored only once it is complete, with its
            // index taken from the size just before the append.
            if (!OneAnimation(name, ja, anim)) return false;
            data.animIndex_[name] = static_cast<int>(data.animations.size());
            data.animations.push_back(std::move(anim));
        }
        return true;
    }
};

// The error text is written only on failure and is not cleared on success, so callers should test
// the returned pointer. A failed parse drops the partly filled object and returns nullptr.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& doc, const std::string& source, std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    data->source = source;
    std::string stem = source;
    if (auto slash = stem.find_last_of('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
    // Cuts ".json" only at the very end of the file name: "units/hero.json" gives "hero", while
    // "hero.json.bak" stays whole. The result is the default name, which a "name" in the document
    // replaces.
    if (auto dot = stem.rfind(".json"); dot != std::string::npos && dot + 5 == stem.size()) stem.resize(dot);
    data->name = stem;
    SkeletonDataParser parser(*data, error);
    if (!parser.Run(doc)) return nullptr;
    return data;
}

// For callers that hold raw text; one that already has a parsed document can go straight to
// FromJson. JSON exceptions from reading the text are caught here and become a message and
// nullptr, like the parser's own failures.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& source, std::string& error) {
    json doc;
    try {
        // Comments are allowed so hand-written skeletons can say why.
        doc = json::parse(text, nullptr, true, true);
    } catch (const json::exception& e) {
        // Not only syntax: a number too large for any type is refused here too.
        error = source + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    }
    return FromJson(doc, source, error);
}
