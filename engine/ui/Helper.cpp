/*
 * Implements the widget-tree helpers. All three seeks share one depth-first search and differ only
 * in the test they pass. Character-based substrings are left to Utf8. A file-scope flag switches
 * the layout system on and off, and doLayout refreshes each direct child's LayoutComponent only
 * while that flag is on.
 */
#include "engine/ui/Helper.h"

#include <algorithm>
#include <functional>

#include "engine/base/Utf8.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
namespace {

// Shared by all callers; on by default and read only by doLayout.
bool g_layoutSystemActive = true;

// The first widget under root, root included, depth first, that matches.
Widget* seek(Widget* root, const std::function<bool(const Widget*)>& matches) {
    if (!root) return nullptr;
    if (matches(root)) return root;
    // A child that is not a widget casts to null, and seek returns null for it, so nothing below
    // it is searched.
    for (Node* child : root->getChildren())
        if (Widget* found = seek(dynamic_cast<Widget*>(child), matches)) return found;
    return nullptr;
}

}  // namespace

Widget* Helper::seekWidgetByTag(Widget* root, int tag) {
    return seek(root, [tag](const Widget* widget) { return widget->getTag() == tag; });
}

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
    return seek(root, [&name](const Widget* widget) { return widget->getName() == name; });
}

Widget* Helper::seekActionWidgetByActionTag(Widget* root, int tag) {
    return seek(root, [tag](const Widget* widget) { return widget->getActionTag() == tag; });
}

std::string Helper::getSubStringOfUTF8String(const std::string& str, unsigned long start, unsigned long length) {
    return Utf8::substring(str, start, length);
}

void Helper::changeLayoutSystemActiveState(bool active) { g_layoutSystemActive = active; }

bool Helper::isLayoutSystemActive() { return g_layoutSystemActive; }

Rect Helper::restrictCapInsetRect(const Rect& capInsets, const Size& textureSize) {
    // Clamps the origin into the texture, then clamps the size to what remains. For example, with
    // a texture 100 wide, x 90 and width 30 give x 90 and width 10, and x -5 becomes 0.
    const float x = std::min(std::max(capInsets.origin.x, 0.0f), textureSize.width);
    const float y = std::min(std::max(capInsets.origin.y, 0.0f), textureSize.height);
    const float width = std::min(std::max(capInsets.size.width, 0.0f), textureSize.width - x);
    const float height = std::min(std::max(capInsets.size.height, 0.0f), textureSize.height - y);
    return Rect(x, y, width, height);
}

void Helper::doLayout(Node* rootNode) {
    if (!rootNode || !g_layoutSystemActive) return;
    // Loops over a copy of the children, so a refresh that adds or removes children does not upset
    // the loop. Grandchildren are not visited.
    for (Node* child : Vector<Node*>(rootNode->getChildren()))
        if (auto* component = dynamic_cast<LayoutComponent*>(child->getComponent(LayoutComponent::COMPONENT_NAME)))
            component->refreshLayout();
}

}  // namespace ui
}  // namespace mg
