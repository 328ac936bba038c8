/*
 * Works out which side of a card a camera sees and manages the labels attached to its two sides.
 * AddLabel records each label with its side, and Labels and HiddenByCard read that record. The
 * facing test compares the card's forward axis with the viewing direction alone, so the positions
 * of card and camera do not matter.
 */
#include "engine/world/Card.h"

#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

namespace engine {

namespace {

// Below this the card is edge on: the face shows as a line, and neither side is in front.
constexpr float kEdgeOn = 0.0001f;

// How far a label stands off its face, so that it is not drawn inside the card.
constexpr float kLabelLift = 0.01f;

Vector3 ViewOf(const Camera& camera) {
    return camera.rotation() * Vector3::forward;
}

}  // namespace

bool Card::facingFront() const {
    Camera* camera = Camera::main();
    // Without a main camera the view is taken to run along the world's forward axis.
    return FacingFrontAlong(camera != nullptr ? ViewOf(*camera) : Vector3::forward);
}

bool Card::FacingFront(const Camera& camera) const {
    return FacingFrontAlong(ViewOf(camera));
}

bool Card::FacingFrontAlong(Vector3 view) const {
    Transform* placing = NearestTransform(gameObject());
    Vector3 forward = placing != nullptr ? placing->forward() : Vector3::forward;
    // The front shows when the card's forward axis points away from the viewer: unturned gives 1,
    // a turn of 60 degrees 0.5, and 90 degrees about 0, which no longer counts as front.
    return Vector3::Dot(forward, view) > kEdgeOn;
}

GameObject& Card::AddLabel(std::string name, CardSide side) {
    GameObject& label = gameObject().AddChild(std::move(name));
    Transform& placement = GetTransform(label);
    if (side == CardSide::Front) {
        placement.SetLocalPosition({0.0f, 0.0f, -kLabelLift});
    } else {
        placement.SetLocalPosition({0.0f, 0.0f, kLabelLift});
        // The half turn makes the label face outwards from the back, so it is not mirrored when
        // seen from there.
        placement.SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    m_labels.push_back({Ref<GameObject>(label), side});
    return label;
}

std::vector<GameObject*> Card::Labels(CardSide side) const {
    std::vector<GameObject*> labels;
    for (const Label& label : m_labels) {
        if (label.side == side && label.object) {
            labels.push_back(label.object.Get());
        }
    }
    return labels;
}

bool Card::HiddenByCard(const GameObject& object, const Camera& camera) {
    // Climbs to the root, so anything nested under a label is hidden with it, and so is a card
    // lying inside another card's label.
    for (const GameObject* at = &object; at->parent() != nullptr; at = at->parent()) {
        for (Card* card : at->parent()->GetComponents<Card>()) {
            for (const Label& label : card->m_labels) {
                // Only the child through which the climb came is compared; other children of the
                // card do not count.
                if (label.object == at && label.side != card->VisibleSide(camera)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace engine
