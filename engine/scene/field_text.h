#pragma once
// A registered field as text, for the automation driver's expect-field:
// numbers as numbers, flags as true / false, texts as they are, vectors and
// colours as their numbers separated by blanks, references by the name of
// the object. Fields of other kinds (pictures, bindings, lists) are not
// readable this way.
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace lq {

inline std::string field_number_text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

template <class V, class Enable = void>
struct FieldText {
    static bool show(const V&, std::string&) { return false; }
};

template <class V>
struct FieldText<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool show(const V& v, std::string& out) {
        out = field_number_text(static_cast<double>(v));
        return true;
    }
};

template <>
struct FieldText<bool> {
    static bool show(const bool& v, std::string& out) {
        out = v ? "true" : "false";
        return true;
    }
};

template <>
struct FieldText<std::string> {
    static bool show(const std::string& v, std::string& out) {
        out = v;
        return true;
    }
};

template <>
struct FieldText<Vec2> {
    static bool show(const Vec2& v, std::string& out) {
        out = field_number_text(v.x) + " " + field_number_text(v.y);
        return true;
    }
};

template <>
struct FieldText<Vec3> {
    static bool show(const Vec3& v, std::string& out) {
        out = field_number_text(v.x) + " " + field_number_text(v.y) + " " + field_number_text(v.z);
        return true;
    }
};

template <>
struct FieldText<Color> {
    static bool show(const Color& c, std::string& out) {
        out = field_number_text(c.r) + " " + field_number_text(c.g) + " " + field_number_text(c.b) +
              " " + field_number_text(c.a);
        return true;
    }
};

template <>
struct FieldText<Ref<Object>> {
    static bool show(const Ref<Object>& r, std::string& out) {
        out = r ? r->name() : std::string();
        return true;
    }
};

}  // namespace lq
