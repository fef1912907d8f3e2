#pragma once
// Describes the one kind of record a store holds: its entity name, its attributes and the check a record
// must pass to be stored or loaded. Text attributes are stored as text, Json ones as compact JSON text.

#include "platform/store/PersistentIdentifier.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

namespace tessarune::store {

struct ModelSchema
{
    enum class Kind { Text, Json };
    struct Attribute
    {
        QString name;
        Kind kind;
    };

    QString entity;                  // table name: letters, digits and '_'
    std::vector<Attribute> attributes; // column names: letters, digits and '_'
    // Empty when the attributes make a record the app can use, else why not. May be left empty.
    std::function<QString(const QJsonObject &attributes)> validate;
};

// A record as the store sees it: its identity and its attribute values (strings for Text, arrays or objects
// for Json).
struct StoredRecord
{
    PersistentIdentifier id;
    QJsonObject attributes;
};

} // namespace tessarune::store
