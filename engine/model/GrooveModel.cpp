/*
 * Turns a groove into the JSON attributes of a store record and back. fromRecord and the check in
 * schema() both go through decodeGroove, so they accept exactly the same records. Decoding looks
 * at JSON kinds first, then lets grooveProblem judge counts and ranges. Writing checks nothing: a
 * model built with bad values still gives a record, which fromRecord then refuses. The attribute
 * names are spelled out in decodeGroove, record and schema and must agree in all three.
 */
#include "engine/model/GrooveModel.h"

#include "engine/model/GrooveValidation.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

using tessarune::store::ModelSchema;
using tessarune::store::PersistentIdentifier;
using tessarune::store::StoredRecord;

namespace {

// JSON numbers are doubles; a whole number is what an integer attribute must hold.
bool toInt(const QJsonValue &value, int *out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // Infinity equals its own floor, so it needs the isfinite test. The 1e9 bound keeps the cast
    // below inside int, where a larger double would be undefined behaviour. 3.0 gives 3, 3.5 is
    // refused.
    if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e9)
        return false;
    *out = static_cast<int>(d);
    return true;
}

// Appends to *out as it goes, so a failure can leave a partial list: [1, 0, "x"] leaves 1 and 0.
// An empty array succeeds; whether that is allowed is decided later by grooveProblem.
bool decodeInts(const QJsonValue &value, std::vector<int> *out)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &item : value.toArray()) {
        int n = 0;
        if (!toInt(item, &n))
            return false;
        out->push_back(n);
    }
    return true;
}

// Stops at the first fault. *problem is written only on failure and may be null.
std::optional<Groove> decodeGroove(const QJsonObject &attributes, QString *problem)
{
    // toString gives an empty string for a value of another kind, so the isString test below is
    // what tells a missing name from an empty one. An empty name is accepted.
    Groove groove(attributes.value(QLatin1String("name")).toString(), {}, {}, {}, {});
    const auto fail = [problem](const char *attribute) {
        if (problem)
            *problem = QStringLiteral("%1 is not of the expected kind").arg(QLatin1String(attribute));
        return std::nullopt;
    };
    if (!attributes.value(QLatin1String("name")).isString())
        return fail("name");

    const QJsonValue vol = attributes.value(QLatin1String("volArr"));
    if (!vol.isArray())
        return fail("volArr");
    for (const QJsonValue &item : vol.toArray()) {
        if (!item.isDouble())
            return fail("volArr");
        groove.volArr.push_back(static_cast<float>(item.toDouble()));
    }

    if (!decodeInts(attributes.value(QLatin1String("soundNumbersArr")), &groove.soundNumbersArr))
        return fail("soundNumbersArr");

    const QJsonValue mute = attributes.value(QLatin1String("muteArr"));
    if (!mute.isArray())
        return fail("muteArr");
    for (const QJsonValue &item : mute.toArray()) {
        if (!item.isBool())
            return fail("muteArr");
        groove.muteArr.push_back(item.toBool());
    }

    const QJsonValue channels = attributes.value(QLatin1String("channelsPatternsArr"));
    if (!channels.isArray())
        return fail("channelsPatternsArr");
    for (const QJsonValue &channel : channels.toArray()) {
        if (!channel.isArray())
            return fail("channelsPatternsArr");
        ChannelPattern bars;
        for (const QJsonValue &bar : channel.toArray()) {
            PatternBar steps;
            if (!decodeInts(bar, &steps))
                return fail("channelsPatternsArr");
            bars.push_back(std::move(steps));
        }
        groove.channelsPatternsArr.push_back(std::move(bars));
    }

    // The kinds are right by now, the values may not be: a step of 2 decodes as an int and is
    // refused here.
    const QString invariant = grooveProblem(groove);
    if (!invariant.isEmpty()) {
        if (problem)
            *problem = invariant;
        return std::nullopt;
    }
    return groove;
}

} // namespace

// Each call draws a new identifier, so two models built from the same values compare unequal. The
// values are not checked here.
GrooveModel::GrooveModel(QString name, std::vector<float> volArr, std::vector<int> soundNumbersArr,
                         std::vector<bool> muteArr, ChannelsPatterns channelsPatternsArr)
    : GrooveModel(PersistentIdentifier::make(), Groove(std::move(name), std::move(volArr), std::move(soundNumbersArr),
                                                       std::move(muteArr), std::move(channelsPatternsArr)))
{
}

// Keeps the identifier it is given; fromRecord relies on this so that a record read twice gives
// equal models.
GrooveModel::GrooveModel(PersistentIdentifier id, Groove values)
    : m_id(std::move(id))
    , m_values(std::move(values))
{
}

GroovePtr GrooveModel::makeGroove() const
{
    return std::make_shared<Groove>(m_values);
}

StoredRecord GrooveModel::record() const
{
    QJsonArray vol;
    // Widening float to double is exact, so the narrowing in decodeGroove restores the same float.
    for (float v : m_values.volArr)
        vol.append(static_cast<double>(v));
    QJsonArray sounds;
    for (int s : m_values.soundNumbersArr)
        sounds.append(s);
    QJsonArray mute;
    for (bool m : m_values.muteArr)
        mute.append(m);
    QJsonArray channels;
    for (const ChannelPattern &channel : m_values.channelsPatternsArr) {
        QJsonArray bars;
        for (const PatternBar &bar : channel) {
            QJsonArray steps;
            for (int step : bar)
                steps.append(step);
            bars.append(steps);
        }
        channels.append(bars);
    }
    return StoredRecord{m_id,
                        QJsonObject{{QStringLiteral("name"), m_values.name},
                                    {QStringLiteral("volArr"), vol},
                                    {QStringLiteral("soundNumbersArr"), sounds},
                                    {QStringLiteral("muteArr"), mute},
                                    {QStringLiteral("channelsPatternsArr"), channels}}};
}

std::optional<GrooveModel> GrooveModel::fromRecord(const StoredRecord &record, QString *problem)
{
    std::optional<Groove> values = decodeGroove(record.attributes, problem);
    if (!values)
        return std::nullopt;
    return GrooveModel(record.id, std::move(*values));
}

const ModelSchema &GrooveModel::schema()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ModelSchema schema{
        QStringLiteral("GrooveModel"),
        {{QStringLiteral("name"), ModelSchema::Kind::Text},
         {QStringLiteral("volArr"), ModelSchema::Kind::Json},
         {QStringLiteral("soundNumbersArr"), ModelSchema::Kind::Json},
         {QStringLiteral("muteArr"), ModelSchema::Kind::Json},
         {QStringLiteral("channelsPatternsArr"), ModelSchema::Kind::Json}},
        [](const QJsonObject &attributes) {
            // The decoded groove is dropped; only the reason counts, and it stays empty when the
            // attributes decode.
            QString problem;
            decodeGroove(attributes, &problem);
            return problem;
        }};
    return schema;
}

std::vector<GrooveModel> grooveModels(const tessarune::store::LiveQuery &query)
{
    std::vector<GrooveModel> models;
    // A record that does not decode is skipped without a message, so the result can be shorter
    // than query.records() and its positions need not match.
    for (const StoredRecord &record : query.records())
        if (auto model = GrooveModel::fromRecord(record))
            models.push_back(std::move(*model));
    return models;
}
