/*
 * Holds the pose of one figure over shared, constant SkeletonData, using the same bone and slot
 * indices as the data. Skins are flattened by Resolve into one table, so looking up a slot's
 * picture is a single index. Local bone values can be changed freely, but world positions and
 * rotations follow only when UpdateWorldTransform runs. Slots store name ids, not pictures, so
 * changing skins alters what is shown without touching the pose.
 */
#include "platform/anim/Skeleton.h"
#include <cmath>

// `data` must not be null: it is read at once to size the bones and slots.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones.resize(data_->bones.size());
    slots.resize(data_->slots.size());
    Resolve();
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkins(const std::vector<std::string>& names, std::string* error) {
    // Ids are gathered aside, so an unknown name halfway through leaves the worn skins as they
    // were.
    std::vector<int> ids;
    for (const std::string& n : names) {
        int id = data_->FindSkin(n);
        if (id < 0) {
            if (error) *error = data_->source + ": no skin \"" + n + "\"";
            return false;
        }
        ids.push_back(id);
    }
    skinNames_ = names;
    skinIds_ = std::move(ids);
    Resolve();
    return true;
}

// Rebuilds the table from skinIds_ and must run whenever they change. With 5 names, slot 2 and
// name 1 land at 2 * 5 + 1 = 11. The pointers lead into data_, which this object keeps alive.
void Skeleton::Resolve() {
    const size_t names = data_->attachmentNames.size();
    resolved_.assign(data_->slots.size() * names, nullptr);
    auto lay = [&](const SkinData& skin) {
        for (const auto& [key, att] : skin.attachments)
            resolved_[static_cast<size_t>(key.first) * names + static_cast<size_t>(key.second)] = &att;
    };
    if (!data_->skins.empty()) lay(data_->skins[0]);
    // Skin 0 already lies at the bottom; laying it again would cover skins named before it. A pair
    // that a skin lacks keeps the picture from below.
    for (int id : skinIds_)
        if (id != 0) lay(data_->skins[static_cast<size_t>(id)]);
}

// Also nullptr when no worn skin has a picture for this slot and name.
const AttachmentData* Skeleton::FindAttachment(int slot, int nameId) const {
    if (slot < 0 || nameId < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    const size_t names = data_->attachmentNames.size();
    if (static_cast<size_t>(nameId) >= names) return nullptr;
    return resolved_[static_cast<size_t>(slot) * names + static_cast<size_t>(nameId)];
}

const AttachmentData* Skeleton::GetAttachment(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    return FindAttachment(slot, slots[static_cast<size_t>(slot)].attachment);
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    int slot = data_->FindSlot(slotName);
    if (slot < 0) return false;
    if (attachmentName.empty()) {
        slots[static_cast<size_t>(slot)].attachment = -1;
        return true;
    }
    // Only checks that the data knows the name; if the worn skins have no picture for it on this
    // slot, the call returns true and GetAttachment gives nullptr.
    int id = data_->FindAttachmentName(attachmentName);
    if (id < 0) return false;
    slots[static_cast<size_t>(slot)].attachment = id;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& d = data_->bones[i];
        Bone& b = bones[i];
        b.x = d.x; b.y = d.y; b.rotation = d.rotation; b.scaleX = d.scaleX; b.scaleY = d.scaleY;
    }
}

// Colour and attachment only; the worn skins stay.
void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = data_->slots[i].color;
        slots[i].attachment = data_->slots[i].attachment;
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before children in the file, so one pass suffices.
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& b = bones[i];
        Affine2D local = Affine2D::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        int p = data_->bones[i].parent;
        // The parent's matrix must already be this pass's, or the child would follow the previous
        // pose.
        b.world = p < 0 ? local : bones[static_cast<size_t>(p)].world * local;
    }
}

// As of the last UpdateWorldTransform; an index out of range, such as -1, gives the origin.
Vector2 Skeleton::BoneWorldPosition(int bone) const {
    if (bone < 0 || bone >= static_cast<int>(bones.size())) return {};
    const Affine2D& w = bones[static_cast<size_t>(bone)].world;
    return {w.tx, w.ty};
}

float Skeleton::BoneWorldRotation(int bone) const {
    if (bone < 0 || bone >= static_cast<int>(bones.size())) return 0;
    const Affine2D& w = bones[static_cast<size_t>(bone)].world;
    // Taken from the matrix, in degrees within -180..180, so full turns in the local rotations are
    // lost.
    return std::atan2(w.b, w.a) * Mathf::Rad2Deg;
}
