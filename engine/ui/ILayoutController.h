#pragma once
// The roles a component can take in layout. Layout runs in two passes per axis, horizontal
// first: elements report the sizes they want (ILayoutElement), then controllers set the sizes
// and places of rectangle transforms (ILayoutController): groups place their children
// (ILayoutGroup), fitters size their own object (ILayoutSelfController). The layout rebuilder
// walks a tree and asks each role in turn; RectTransform itself knows nothing of layout.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Work out the sizes below before they are read; called children first.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    // A negative size means "no opinion"; the layout then uses another element's or 0.
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Of several elements on one object, the one with the highest priority is used.
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children (layout groups).
class ILayoutGroup : public ILayoutController {};

// Sizes its own object (content size and aspect ratio fitters).
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
