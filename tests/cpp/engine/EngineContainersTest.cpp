/*
 * Tests the reference-counted containers and the older boxed types: mg::Vector and mg::Map retain
 * what they take and release what they drop, the deprecated __Array, __Dictionary and __String
 * keep counts and order, and mg::Value converts between kinds. A parameterized suite drives every
 * way a container drops an element through the case where that element is the last owner of the
 * container's own owner, and uses a WeakPtr to check that the owner really went. The fixture
 * captures log lines, so asserts that are only logged can be counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "tests/cpp/support/LogCapture.h"
#include "engine/base/Map.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/deprecated/__Integer.h"
#include "engine/deprecated/__String.h"

namespace {

struct Item : mg::Ref {
    Item() = default;
};

// Each test reads the log lines it caused through log.lines(), so a refused call shows up as one
// captured line.
class Containers : public ::testing::Test {
protected:
    LogCapture log;
};

// Traced counts for a: it starts at 1, two pushBacks raise it to 3, and a copied vector adds 2
// more until that copy goes out of scope.
TEST_F(Containers, VectorRetainsAndReleases) {
    auto* a = new Item;
    auto* b = new Item;
    {
        mg::Vector<Item*> v;
        v.pushBack(a);
        v.pushBack(b);
        v.pushBack(a);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        {
            mg::Vector<Item*> copy(v);
            EXPECT_EQ(a->getReferenceCount(), 5u);
        }
        EXPECT_EQ(a->getReferenceCount(), 3u);
        // With true every match is removed, so a drops from 3 back to its own 1 and only b is
        // left.
        v.eraseObject(a, true);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(v.size(), 1);
        // replace releases b, taking it back to 1, and retains a, raising it to 2.
        v.replace(0, a);
        EXPECT_EQ(b->getReferenceCount(), 1u);
        EXPECT_EQ(v.getIndex(a), 0);
        EXPECT_EQ(v.getIndex(b), -1);
        // A move takes the elements without retaining them, so a stays at 2; copying them back
        // into v retains again, giving 3.
        mg::Vector<Item*> moved(std::move(v));
        EXPECT_EQ(a->getReferenceCount(), 2u);
        v = moved;
        EXPECT_EQ(a->getReferenceCount(), 3u);
    }
    // Both vectors released their references when the scope closed.
    EXPECT_EQ(a->getReferenceCount(), 1u);

    mg::Vector<Item*> v;
    // A null element is refused: the assert is logged and nothing is added.
    v.pushBack(nullptr);
    EXPECT_TRUE(v.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Assert failed: The object should not be nullptr");
    a->release();
    b->release();
}

TEST_F(Containers, MapReplacesAndReleases) {
    auto* a = new Item;
    auto* b = new Item;
    {
        mg::Map<std::string, Item*> m;
        // Inserting under an existing key releases the old value, so a falls back to 1 and b rises
        // to 2.
        m.insert("k", a);
        m.insert("k", b);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(b->getReferenceCount(), 2u);
        // b now sits under two keys with a count of 3; erasing "k" takes it back to 2.
        m.insert("j", b);
        EXPECT_EQ(m.at("k"), b);
        EXPECT_EQ(m.at("missing"), nullptr);
        EXPECT_EQ(m.keys(b).size(), 2u);
        EXPECT_EQ(m.erase("k"), 1u);
        EXPECT_EQ(b->getReferenceCount(), 2u);
    }
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
}

// An object that holds another until it goes, as a node holds its user object.
struct Owning : mg::Ref {
    // Destroying an Owning releases what it holds, so it can be the very thing that frees its
    // holder.
    explicit Owning(mg::Ref* held) : held(held) { held->retain(); }
    ~Owning() override { held->release(); }
    mg::Ref* held;
};

// What a container lets go may be the last owner of the container's owner:
// each operation lets go of such an element and reads nothing of the
// container after it (the sanitizer build sees a read or write of the freed
// owner), and the owner goes with the element.
struct Box : mg::Ref {
    // The Box is itself a Ref, so an element stored in it can be the Box's only owner.
    mg::Vector<mg::Ref*> items;
    mg::Map<std::string, mg::Ref*> named;
};
// Each case has a name, a fill step that stores the element in the box, and a letGo step that
// makes the box drop it.
struct LetGo {
    const char* name;
    std::function<void(Box&, mg::Ref*)> fill;
    std::function<void(Box&)> letGo;
};
const LetGo kLetGo[] = {
    {"VectorReplace", [](Box& b, mg::Ref* e) { b.items.pushBack(e); },
     [](Box& b) { b.items.replace(0, mg::__Bool::create(true)); }},
    {"VectorEraseRange", [](Box& b, mg::Ref* e) { b.items.pushBack(e); },
     [](Box& b) { b.items.erase(b.items.begin(), b.items.end()); }},
    {"VectorEraseEveryMatch",
     [](Box& b, mg::Ref* e) {
         // The element is stored twice, so erasing every match releases it twice, and the second
         // release destroys the Box in the middle of the erase.
         b.items.pushBack(e);
         b.items.pushBack(e);
     },
     [](Box& b) { b.items.eraseObject(b.items.front(), true); }},
    {"VectorCopy", [](Box& b, mg::Ref* e) { b.items.pushBack(e); },
     [](Box& b) {
         const mg::Vector<mg::Ref*> empty;
         b.items = empty;
     }},
    {"VectorMove", [](Box& b, mg::Ref* e) { b.items.pushBack(e); },
     [](Box& b) { b.items = mg::Vector<mg::Ref*>(); }},
    {"MapCopy", [](Box& b, mg::Ref* e) { b.named.insert("e", e); },
     [](Box& b) {
         const mg::Map<std::string, mg::Ref*> empty;
         b.named = empty;
     }},
    {"MapMove", [](Box& b, mg::Ref* e) { b.named.insert("e", e); },
     [](Box& b) { b.named = mg::Map<std::string, mg::Ref*>(); }},
    {"MapEraseKeys",
     [](Box& b, mg::Ref* e) {
         b.named.insert("e", e);
         // A second key follows "e", so the erase still has work to do after the release that
         // frees the box.
         b.named.insert("f", mg::__Bool::create(true));
     },
     [](Box& b) { b.named.erase(std::vector<std::string>{"e", "f"}); }},
};

// gtest prints a case by its name.
void PrintTo(const LetGo& c, std::ostream* os) { *os << c.name; }

class LetGoOwner : public ::testing::TestWithParam<LetGo> {};

// The box starts at 1 and the element's retain makes it 2. Once the test lets go of both, the
// container holds the element and the element holds the box. letGo's release then destroys the
// element, and through it the box.
TEST_P(LetGoOwner, GoesWithTheElement) {
    mg::AutoreleasePool pool;
    auto* box = new Box;
    auto* element = new Owning(box);
    GetParam().fill(*box, element);
    element->release();
    box->release();  // now only the element holds the box
    mg::WeakPtr<mg::Ref> weak(box);
    GetParam().letGo(*box);
    EXPECT_FALSE(weak);
}

// Each test is named after its case's name.
INSTANTIATE_TEST_SUITE_P(Containers, LetGoOwner, ::testing::ValuesIn(kLetGo),
                         [](const auto& info) { return std::string(info.param.name); });

// The old array's removal of the objects of an array (here its own).
TEST_F(Containers, OldArrayRemovingWhatHoldsIt) {
    // The array is passed as its own list of objects to remove. Removing the element frees the
    // array before that call returns.
    mg::AutoreleasePool pool;
    auto* array = new mg::__Array;
    auto* element = new Owning(array);
    array->addObject(element);
    array->addObject(mg::__Bool::create(true));
    element->release();
    array->release();
    mg::WeakPtr<mg::Ref> weak(array);
    array->removeObjectsInArray(array);
    EXPECT_FALSE(weak);
}

TEST_F(Containers, ValueKindsCopiesAndConversions) {
    mg::ValueMap inner{{"x", mg::Value(1.5)}};
    mg::ValueVector vec{mg::Value(2), mg::Value("s"), mg::Value(inner)};
    // Copying a Value is deep: changing the nested map in the copy leaves 1.5 in v, and the two
    // then compare unequal.
    mg::Value v(vec);
    mg::Value copy = v;
    copy.asValueVector()[2].asValueMap()["x"] = mg::Value(true);
    EXPECT_EQ(v.asValueVector()[2].asValueMap().at("x").asDouble(), 1.5);
    EXPECT_NE(v, copy);
    mg::Value moved(std::move(copy));
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.getType(), mg::Value::Type::VECTOR);

    EXPECT_EQ(static_cast<int>(mg::Value::Type::INT_KEY_MAP), 9);
    // "42" is parsed, 3.9 is truncated to 3, and 1e300, which is out of range, gives 0. An
    // unsigned char of 200 reads back as 200.
    EXPECT_EQ(mg::Value("42").asInt(), 42);
    EXPECT_EQ(mg::Value(3.9).asInt(), 3);
    EXPECT_EQ(mg::Value(1e300).asInt(), 0);  // out of range is defined
    // The text "false" converts to false, while any other text here, such as "yes", converts to
    // true.
    EXPECT_FALSE(mg::Value("false").asBool());
    EXPECT_TRUE(mg::Value("yes").asBool());
    EXPECT_EQ(mg::Value(7).asString(), "7");
    EXPECT_EQ(mg::Value(true).asString(), "true");
    EXPECT_EQ(mg::Value(static_cast<unsigned char>(200)).asInt(), 200);

    // On a const Value that is not a map, asValueMap answers an empty map. On a non-const Value,
    // asIntKeyMap turns the value into an int-key map.
    const mg::Value number(1);
    EXPECT_TRUE(number.asValueMap().empty());
    mg::Value changing(1);
    changing.asIntKeyMap()[3] = mg::Value("x");
    EXPECT_EQ(changing.getType(), mg::Value::Type::INT_KEY_MAP);
    ASSERT_EQ(log.lines().size(), 1u);
}

TEST_F(Containers, OldArrayOperations) {
    mg::AutoreleasePool pool;
    auto* array = mg::__Array::createWithCapacity(4);
    auto* s = mg::__String::create("a");
    auto* i = mg::__Integer::create(3);
    auto* b = mg::__Bool::create(true);
    array->addObject(s);
    array->addObject(i);
    // Inserting at index 1 places b between s and i, so i ends up at index 2.
    array->insertObject(b, 1);
    EXPECT_EQ(array->count(), 3);
    EXPECT_EQ(array->getObjectAtIndex(1), b);
    EXPECT_EQ(array->getIndexOfObject(i), 2);
    // s has 2 references: its own and the array's.
    EXPECT_EQ(s->getReferenceCount(), 2u);

    // After the exchange the order is i, b, s.
    array->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(array->getObjectAtIndex(0), i);
    array->removeObject(s, false);  // not released: the caller keeps that reference
    EXPECT_EQ(s->getReferenceCount(), 2u);
    // The test drops the reference that the array handed back.
    s->release();
    // Replacing index 0 releases i, so only its creation reference is left.
    array->replaceObjectAtIndex(0, s);
    EXPECT_EQ(i->getReferenceCount(), 1u);
    // An index past the end answers null.
    EXPECT_EQ(array->getObjectAtIndex(5), nullptr);
    EXPECT_EQ(array->getIndexOfObject(i), mg::__Array::kInvalidIndex);

    auto* copy = mg::__Array::createWithArray(array);
    EXPECT_TRUE(copy->isEqualToArray(array));
    copy->reverseObjects();
    EXPECT_FALSE(copy->isEqualToArray(array));
    // Every object of array is also in copy, so copy ends up empty.
    copy->removeObjectsInArray(array);
    EXPECT_EQ(copy->count(), 0);
}

TEST_F(Containers, OldDictionaryAndStrings) {
    mg::AutoreleasePool pool;
    auto* d = mg::__Dictionary::create();
    auto* one = mg::__Integer::create(1);
    auto* two = mg::__Integer::create(2);
    d->setObject(one, "b");
    d->setObject(two, "a");
    // Setting "b" again releases one. Iteration keeps the order in which the keys were first
    // inserted, so "b" stays ahead of "a".
    d->setObject(two, "b");
    EXPECT_EQ(one->getReferenceCount(), 1u);
    EXPECT_EQ(d->objectForKey("b"), two);
    std::vector<std::string> keys;
    for (const auto& e : *d) keys.push_back(e.getStrKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    d->removeObjectForKey("b");
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(d->objectForKey("a"), two);
    auto* all = d->allKeys();
    ASSERT_EQ(all->count(), 1);
    EXPECT_STREQ(static_cast<mg::__String*>(all->getObjectAtIndex(0))->getCString(), "a");

    // "0" and the empty string are false, but "no" is true.
    EXPECT_FALSE(mg::__String::create("0")->boolValue());
    EXPECT_FALSE(mg::__String::create("")->boolValue());
    EXPECT_TRUE(mg::__String::create("no")->boolValue());
    EXPECT_EQ(mg::__String::createWithFormat("%d-%s", 4, "x")->compare("4-x"), 0);
    const unsigned char bytes[] = {'a', 0, 'b'};
    // Data with an embedded zero keeps all 3 bytes.
    EXPECT_EQ(mg::__String::createWithData(bytes, 3)->length(), 3);
    EXPECT_TRUE(mg::__String::create("q")->isEqual(mg::__String::create("q")));
    // Comparing with an object that is not a __String answers false.
    EXPECT_FALSE(mg::__String::create("q")->isEqual(one));
}

}  // namespace
