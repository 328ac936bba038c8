#pragma once
// The base of the controls: a widget the player can press, with an interactable flag and a
// transition that shows its state on a target graphic.
//
// The state is, in this order of precedence: disabled (not interactable, itself or through a
// canvas group above it), pressed (the pointer went down on it and is still over it),
// highlighted (the pointer is over it), normal. The pointer is a finger, so a control is
// highlighted only while a press that began elsewhere slides over it.
//
// Transitions:
//   ColorTint    the target graphic's tint becomes the state's colour times colorMultiplier,
//                fading over fadeDuration seconds of unscaled time (at once while the control is
//                being enabled)
//   SpriteSwap   the target graphic, an image, shows the state's sprite instead of its own (its
//                own for the normal state and for states without a sprite)
// The tint is the graphic's transition tint, apart from its colour, so the colour a screen sets
// survives a press.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        // Scales the state colours (alpha included), so a block can brighten a graphic.
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        SpritePtr highlightedSprite;
        SpritePtr pressedSprite;
        SpritePtr disabledSprite;
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // The own flag and every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return m_transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return m_spriteState; }
    void SetSpriteState(const SpriteState& state);

    // The graphic the transition acts on; the graphic on the control's object when none is set.
    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic as an image, or null.
    Image* image() const;

    SelectionState currentSelectionState() const;
    RectTransform& rectTransform() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    // Pressed and still over the control.
    bool IsPressed() const;
    // Re-applies the transition for the current state; `instant` skips the fade.
    void EvaluateAndTransitionToSelectionState(bool instant = false);

private:
    // Takes the current transition's mark off the target graphic.
    void ClearTransition();
    void ApplyTint(Color target, bool instant);
    void ApplySprite(const SpritePtr& sprite);

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_spriteState;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_groupsAllowInteraction = true;

    // The running tint fade.
    Color m_tintFrom = Color::white;
    Color m_tintTo = Color::white;
    float m_fadeElapsed = 0.0f;
    float m_fadeDuration = 0.0f;
    bool m_fading = false;
};

}  // namespace engine
