#pragma once
// A groove the player saved: the one kind of record in the app's store. Made with its five values and a new
// identity, never changed afterwards. Equality and hashing look at the identity only, so two records with
// equal contents are still two grooves. Main thread (the store's thread).

#include "engine/model/Groove.h"
#include "platform/store/LiveQuery.h"
#include "platform/store/ModelSchema.h"
#include "platform/store/PersistentIdentifier.h"

#include <QString>

#include <optional>
#include <vector>

class GrooveModel
{
public:
    GrooveModel(QString name, std::vector<float> volArr, std::vector<int> soundNumbersArr, std::vector<bool> muteArr,
                ChannelsPatterns channelsPatternsArr);

    const tessarune::store::PersistentIdentifier &id() const { return m_id; }
    const QString &name() const { return m_values.name; }
    const std::vector<float> &volArr() const { return m_values.volArr; }
    const std::vector<int> &soundNumbersArr() const { return m_values.soundNumbersArr; }
    const std::vector<bool> &muteArr() const { return m_values.muteArr; }
    const ChannelsPatterns &channelsPatternsArr() const { return m_values.channelsPatternsArr; }

    // A new Groove holding this record's five values, e.g. to place it into a slot.
    GroovePtr makeGroove() const;

    // The record as the store keeps it, and back. fromRecord gives none (and why, in *problem) for a record
    // whose values are of the wrong kind or break the groove invariants.
    tessarune::store::StoredRecord record() const;
    static std::optional<GrooveModel> fromRecord(const tessarune::store::StoredRecord &record,
                                                 QString *problem = nullptr);

    // Entity "GrooveModel" with the five attributes; its check is the groove invariants.
    static const tessarune::store::ModelSchema &schema();

    friend bool operator==(const GrooveModel &a, const GrooveModel &b) { return a.m_id == b.m_id; }
    friend bool operator!=(const GrooveModel &a, const GrooveModel &b) { return !(a == b); }

private:
    GrooveModel(tessarune::store::PersistentIdentifier id, Groove values);

    tessarune::store::PersistentIdentifier m_id;
    Groove m_values;
};

inline size_t qHash(const GrooveModel &model, size_t seed = 0)
{
    return qHash(model.id(), seed);
}

// The records of a live query over the groove store, in its order.
std::vector<GrooveModel> grooveModels(const tessarune::store::LiveQuery &query);
