#pragma once

namespace mg {
namespace extension {
class ScrollView;

// What a scroll view tells of its scrolling and zooming.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

}  // namespace extension
}  // namespace mg
