/*
 * Gives the binding generator's tests small engine classes whose overloads, const pairs, enum,
 * callback, pointer and value parameters exercise argument matching, with results left in public
 * fields to read back. Counter and Old are reference counted and come from autoreleasing
 * factories. Box is plain and counts its destructions, and Plain is a function-local singleton.
 */
#pragma once
// Engine-side classes of the generator's fixture declarations
// (tests/bindgen/api): each call records what it was given.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/math/Vec2.h"

namespace fx {

enum class Mode { Off, On, Auto };

class Counter : public mg::Ref {
public:
    static Counter* make(int start) {
        auto* c = new Counter();
        c->value = start;
        c->autorelease();
        return c;
    }
    // The three pick overloads give 0, the given number, or -1 with the name as its label.
    static Counter* pick() { return make(0); }
    static Counter* pick(int which) { return make(which); }
    static Counter* pick(const std::string& name) {
        auto* c = make(-1);
        c->label = name;
        return c;
    }
    // touches is static, so its count carries over across objects and tests.
    static void touch() { ++touches; }

    void add(int n) { value += n; }
    float addTwo(float a, float b) { return a + b; }
    float scale(float factor, bool round) {
        lastFlag = round;
        // With round true the product is truncated toward zero: a value of 3 with factor 1.5 gives
        // 4.0, or 4.5 unrounded.
        return round ? static_cast<float>(static_cast<int>(factor * value)) : factor * value;
    }
    void set(int a, int b) { last = "ints " + std::to_string(a) + " " + std::to_string(b); }
    void set(const mg::Vec2& p) { last = "point " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }
    void set(const std::string& name) { last = "name " + name; }
    std::string getLabel() const { return label; }
    void end() { last = "end"; }
    void onDone(const std::function<void()>&) { last = "onDone"; }
    // Returns false and records nothing, unlike the one-argument form, so a test can tell which
    // overload ran.
    bool watch(const std::string&, const std::function<void()>&) { return false; }
    bool watch(const std::string& key) {
        last = "watch " + key;
        return true;
    }
    void reset(const std::function<void()>& callback) { last = callback ? "reset with" : "reset empty"; }
    int get() const { return value; }
    // The non-const overload adds 1000, so a value of 5 reads 5 through a const object and 1005
    // otherwise.
    int get() { return value + 1000; }
    void setMode(Mode m) { mode = m; }
    Mode getMode() const { return mode; }
    void text(const char* t) { label = t; }
    // An empty label gives a null pointer rather than an empty string.
    const char* cname() const { return label.empty() ? nullptr : label.c_str(); }
    int byteValue(uint8_t v) const { return v; }
    Counter* child() const { return _child; }
    void setChild(Counter* c) { _child = c; }
    // Like setChild, only stores the pointer; neither one retains the child.
    void adopt(Counter* c) { _child = c; }
    void adoptNamed(Counter* c, const std::string& name) {
        _child = c;
        last = "adopted " + name;
    }
    void shaped(const std::string& name, Counter*) { last = "shaped " + name; }
    void shaped(int a, int b) { last = "shaped " + std::to_string(a) + " " + std::to_string(b); }
    mg::Vec2 point() const { return mg::Vec2(1.5f, -2.0f); }
    void forced(int n) { value = n; }
    void addPair(int a, int b) { value += a * b; }

    int value = 0;
    bool lastFlag = false;
    Mode mode = Mode::Off;
    std::string label;
    std::string last;
    static inline int touches = 0;

private:
    Counter* _child = nullptr;
};

// Not reference counted; made by scripts and owned by Lua.
class Box {
public:
    explicit Box(float size) : _size(size) {}
    // Counts destructor calls, so a test can see when a Box is destroyed.
    ~Box() { ++destroyed; }
    float getSize() const { return _size; }
    static inline int destroyed = 0;

private:
    float _size;
};

// Not reference counted; one shared instance.
class Plain {
public:
    static Plain* instance() {
        static Plain plain;
        return &plain;
    }
    int value() const { return 7; }
};

// Bound in the old flavour.
class Old : public mg::Ref {
public:
    // Forwards empty text and font with align -1, which gives the text "/".
    static Old* create() { return create("", "", -1); }
    static Old* create(const std::string& text, const std::string& font, int align) {
        auto* o = new Old();
        o->text = text + "/" + font;
        o->align = align;
        o->autorelease();
        return o;
    }
    void setValue(int v) { value = v; }
    int getValue() const { return value; }
    void setBlend(const mg::BlendFunc& b) { value = static_cast<int>(b.src + b.dst); }

    int value = 0;
    int align = 0;
    std::string text;
};

}  // namespace fx
