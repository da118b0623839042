#pragma once
// How scripts find what they name: exactly one object by name and child
// indices, the one active thing bound to an operation, and the point a
// press on an object aims at.
#include <string>
#include <vector>

#include "engine/automation/script.h"
#include "engine/core/math.h"

namespace lq {

class Engine;
class Object;

// Null with the reason when the name matches no object or several, or a
// child index is out of range.
Object* find_named(const Engine& engine, const ObjectPath& path, std::string& error);
// Active objects with an enabled button or tap target bound to "Class.op".
std::vector<Object*> find_bound(const Engine& engine, const std::string& label);
// The centre of its collider, else of its sprite's bounds, else of its
// interface rectangle, else its world position.
Vec2 press_point(const Object& object);

}  // namespace lq
