// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_set.h"

#include <stdexcept>
#include <string>

namespace veldrum {
namespace {

// Builds one field object for each row of the field table and finds it again by tag or name. The
// set owns the objects through fields_, while order_ holds plain pointers to them in the same
// order for walks and lookups. Typed access adds a checked cast to the lookup, and a NoticeHold
// brackets a run of changes across the whole set.
std::unique_ptr<Field> Make(const FieldInfo& info, const Locale& locale) {
    switch (info.kind) {
        case FieldKind::Numeric:
            return std::make_unique<NumericField>(info, locale);
        case FieldKind::Time:
            return std::make_unique<TimeField>(info, locale);
        case FieldKind::Date:
            break;
    }
    return std::make_unique<DateField>(info, locale);
}

template <class T>
T& As(Field* field, int tag) {
    // A null pointer casts to null, so an unknown tag and a field of another kind end in the same
    // exception.
    auto* typed = dynamic_cast<T*>(field);
    if (typed == nullptr) {
        throw std::out_of_range("no field of that kind has the tag " + std::to_string(tag));
    }
    return *typed;
}

}  // namespace

FieldSet::FieldSet(Locale locale) : locale_(std::move(locale)) {
    for (const FieldInfo& info : FieldTable()) {
        // The member is passed because the parameter has already been moved from.
        fields_.push_back(Make(info, locale_));
        order_.push_back(fields_.back().get());
    }
}

Field* FieldSet::Find(int tag) const {
    for (Field* f : order_) {
        if (f->Tag() == tag) {
            return f;
        }
    }
    return nullptr;
}

Field* FieldSet::Find(std::string_view name) const {
    for (Field* f : order_) {
        if (f->Name() == name) {
            return f;
        }
    }
    return nullptr;
}

NumericField& FieldSet::Numeric(int tag) const {
    return As<NumericField>(Find(tag), tag);
}
TimeField& FieldSet::Time(int tag) const {
    return As<TimeField>(Find(tag), tag);
}
DateField& FieldSet::Date(int tag) const {
    return As<DateField>(Find(tag), tag);
}

FieldSet::NoticeHold::NoticeHold(const FieldSet& fields) : fields_(fields) {
    for (Field* f : fields_.All()) {
        f->HoldNotices();
    }
}

void FieldSet::NoticeHold::Flush() const {
    for (Field* f : fields_.All()) {
        f->FlushNotices();
    }
}

FieldSet::NoticeHold::~NoticeHold() {
    for (Field* f : fields_.All()) {
        // Holds are counted per field, so an inner hold's end shows nothing yet.
        f->ReleaseNotices();
    }
}

long double UnroundedAmount(const FieldSet& fields, const Field& field) {
    const FieldInfo& info = field.Info();
    // An edited 1.5 in the KiB field gives 1.5 * 1024 = 1536 bytes.
    if (field.UserChanged()) {
        return fields.Numeric(info.tag).Amount();
    }
    return fields.Numeric(BaseField(info.group).tag).Value();
}

}  // namespace veldrum
