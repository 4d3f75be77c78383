#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/anim/SkeletonData.h"

// One posed figure of a skeleton: the current local pose of every bone, the
// colour and attachment of every slot, the skins it wears, and the world
// matrices of the bones in skeleton space (the figure's own origin, y up).
class Skeleton {
public:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Affine2D world;  // bone space -> skeleton space
    };
    struct Slot {
        Color color = Color::white();
        int attachment = -1;  // name id, -1 for none
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // Puts on the named skins over "default", later names winning. Every
    // name must exist; otherwise nothing changes and `error` says which.
    bool SetSkins(const std::vector<std::string>& names, std::string* error = nullptr);
    const std::vector<std::string>& Skins() const { return skinNames_; }

    // The picture the slot shows now (through the worn skins), or nullptr.
    const AttachmentData* GetAttachment(int slot) const;
    const AttachmentData* FindAttachment(int slot, int nameId) const;
    // Shows the named attachment on the named slot ("" hides it). False when
    // the slot or the name is unknown to the skeleton.
    bool SetAttachment(const std::string& slot, const std::string& attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    int FindBone(const std::string& name) const { return data_->FindBone(name); }
    Vector2 BoneWorldPosition(int bone) const;
    float BoneWorldRotation(int bone) const;

private:
    void Resolve();
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::string> skinNames_;
    std::vector<int> skinIds_;
    // resolved_[slot * names + nameId]: the picture the worn skins give.
    std::vector<const AttachmentData*> resolved_;
};
