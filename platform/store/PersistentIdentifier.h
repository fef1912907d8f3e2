#pragma once
// The identity of a stored record: made once when the record is created and kept across reopens.
// Two records with equal contents still have different identities. A value, any thread.

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <functional>

namespace tessarune::store {

class PersistentIdentifier
{
public:
    PersistentIdentifier() = default; // null: no record
    static PersistentIdentifier make() { return PersistentIdentifier(QUuid::createUuid()); }
    static PersistentIdentifier fromString(const QString &text) { return PersistentIdentifier(QUuid(text)); }

    bool isNull() const { return m_uuid.isNull(); }
    QString toString() const { return m_uuid.toString(QUuid::WithoutBraces); }
    QUuid uuid() const { return m_uuid; }

    friend bool operator==(const PersistentIdentifier &a, const PersistentIdentifier &b) { return a.m_uuid == b.m_uuid; }
    friend bool operator!=(const PersistentIdentifier &a, const PersistentIdentifier &b) { return !(a == b); }
    friend size_t qHash(const PersistentIdentifier &id, size_t seed = 0) { return qHash(id.m_uuid, seed); }

private:
    explicit PersistentIdentifier(QUuid uuid) : m_uuid(uuid) {}
    QUuid m_uuid;
};

} // namespace tessarune::store

template <>
struct std::hash<tessarune::store::PersistentIdentifier>
{
    size_t operator()(const tessarune::store::PersistentIdentifier &id) const noexcept { return qHash(id); }
};
