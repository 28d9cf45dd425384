/*
 * Holds the density, restitution and friction a shape starts from, plus default materials for
 * shapes and bodies and the value that marks mass or moment as immovable.
 */
#pragma once

namespace mg {

struct PhysicsMaterial {
    float density = 0.0f;
    float restitution = 0.0f;
    float friction = 0.0f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float aDensity, float aRestitution, float aFriction)
        : density(aDensity), restitution(aRestitution), friction(aFriction) {}
};

// The shape default has zero density, so a shape built with it gets zero mass until a density or
// mass is set.
const PhysicsMaterial PHYSICSSHAPE_MATERIAL_DEFAULT(0.0f, 0.5f, 0.5f);
const PhysicsMaterial PHYSICSBODY_MATERIAL_DEFAULT(0.1f, 0.5f, 0.5f);

// Mass and moment that stand for "immovable".
constexpr float PHYSICS_INFINITY = 3.402823466e+38f;

}  // namespace mg
