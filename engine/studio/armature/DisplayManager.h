#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/studio/armature/DecorativeDisplay.h"

namespace mgstudio {
class Bone;

// The displays a bone can show, and the one it shows: its node is the bone's
// child while shown. The bone is weak.
class DisplayManager : public mg::Ref {
public:
    static DisplayManager* create(Bone* bone);
    DisplayManager() = default;
    ~DisplayManager() override;

    bool init(Bone* bone);

    // Puts a display in slot index, or after the last when index is out of
    // range; a display put in the shown slot is shown at once.
    void addDisplay(DisplayData* displayData, int index);
    void addDisplay(mg::Node* display, int index);
    void removeDisplay(int index);
    const mg::Vector<DecorativeDisplay*>& getDecorativeDisplayList() const { return _displays; }

    // Shows the display of that slot; -1 shows none, other indices out of
    // range change nothing. The slot already shown is shown again only when
    // force is set, or when the manager forces every change.
    void changeDisplayWithIndex(int index, bool force);
    void changeDisplayWithName(const std::string& name, bool force);
    int getCurrentDisplayIndex() const { return _currentIndex; }
    void setForceChangeDisplay(bool force) { _forceChangeDisplay = force; }
    bool isForceChangeDisplay() const { return _forceChangeDisplay; }

    // The node shown, or null; its display type, -1 for none.
    mg::Node* getDisplayRenderNode() const;
    int getDisplayRenderNodeType() const;

    void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Of the node shown, in the bone's space (zero without one).
    mg::Size getContentSize() const;
    mg::Rect getBoundingBox() const;
    mg::Vec2 getAnchorPoint() const;
    mg::Vec2 getAnchorPointInPoints() const;
    // Whether the world point lies in the shown node's box.
    bool containPoint(const mg::Vec2& point) const;
    bool containPoint(float x, float y) const { return containPoint(mg::Vec2(x, y)); }

private:
    void put(mg::Node* display, DisplayData* displayData, int index);
    void show(int index);

    mg::WeakPtr<Bone> _bone;
    mg::Vector<DecorativeDisplay*> _displays;
    int _currentIndex = -1;
    bool _forceChangeDisplay = false;
    bool _visible = true;
};

}  // namespace mgstudio
