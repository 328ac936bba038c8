#pragma once
// A flat card with a picture on each side, turned in 3D by its transform's rotation. In the
// card's own space the card lies in the x-y plane, size wide and high, centred on its origin;
// the front is the face seen when looking along the card's forward axis, so an unturned card in
// front of a camera that looks along +z shows its front. In general the front faces a camera
// when the card's forward points away from it; a card seen edge on (turned 90 degrees about x)
// shows neither face and counts as not facing front.
//
// Labels on a card are child objects made by AddLabel, one side each; a label is drawn only
// while its side faces the camera, which is what the card itself would hide if it were solid.
// The back picture is drawn mirrored, so that it reads the right way round from behind.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/world/Renderer.h"

namespace engine {

class Camera;

enum class CardSide { Front, Back };

class Card : public Renderer {
public:
    SpritePtr frontSprite;
    SpritePtr backSprite;
    Vector2 size{1.0f, 1.0f};
    Color color = Color::white;

    // Towards the main camera, or along +z when there is none.
    bool facingFront() const;
    bool FacingFront(const Camera& camera) const;
    CardSide visibleSide() const { return facingFront() ? CardSide::Front : CardSide::Back; }
    CardSide VisibleSide(const Camera& camera) const {
        return FacingFront(camera) ? CardSide::Front : CardSide::Back;
    }
    // The picture of the side the camera sees.
    const SpritePtr& VisibleSprite(const Camera& camera) const {
        return FacingFront(camera) ? frontSprite : backSprite;
    }

    // Makes a child object with a Transform for a label on one side, lying just off that face
    // and turned to read the right way round when the side shows.
    GameObject& AddLabel(std::string name, CardSide side);
    // The labels of one side that still exist.
    std::vector<GameObject*> Labels(CardSide side) const;
    // Whether the object is (or lies under) a label on a side of a card turned away from the
    // camera; the renderer skips such objects.
    static bool HiddenByCard(const GameObject& object, const Camera& camera);

private:
    struct Label {
        Ref<GameObject> object;
        CardSide side;
    };
    bool FacingFrontAlong(Vector3 view) const;

    std::vector<Label> m_labels;
};

}  // namespace engine
