#pragma once
#include "engine/base/Ref.h"
#include "engine/extension/ScrollViewDelegate.h"

// A scroll view's delegate played by scripts: each notification calls the
// Lua handler filed on the view under its kind (21 scrolled, 22 zoomed)
// with the empty string, as a common script event.
class LuaScrollViewDelegate : public mg::Ref, public mg::extension::ScrollViewDelegate {
public:
    LuaScrollViewDelegate() = default;
    void scrollViewDidScroll(mg::extension::ScrollView* view) override;
    void scrollViewDidZoom(mg::extension::ScrollView* view) override;
};
