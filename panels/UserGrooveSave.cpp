/*
 * Copies the engine's playing state into a groove, picks a free number for its name and stores it.
 * The number comes from both the saved counter and the stored names, and the counter moves only
 * after the insert has succeeded.
 */
#include "panels/UserGrooveSave.h"

#include "engine/AudioManager.h"
#include "platform/store/ModelContext.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kUserPrefix = QStringLiteral("User_");

// n for a name "User_<n>" with n > 0 in decimal digits, else 0.
int userNumber(const QString &name)
{
    if (!name.startsWith(kUserPrefix))
        return 0;
    const QStringView digits = QStringView(name).mid(kUserPrefix.size());
    // Digits are checked first because toInt() also accepts a sign: "User_12" gives 12, but
    // "User_+12" gives 0.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return 0;
    bool ok = false;
    const int n = digits.toInt(&ok);
    // A number too large for int fails the conversion and counts as 0, like a name of another
    // form.
    return ok ? n : 0;
}

template <typename T>
std::vector<T> toVector(const QList<T> &values)
{
    return std::vector<T>(values.begin(), values.end());
}

} // namespace

int nextUserGrooveNumber(int counter, const std::vector<GrooveModel> &stored)
{
    // The counter keeps a number reserved after its groove is deleted. With counter 8 and User_7
    // as the highest stored name the result is 9; with counter 3 it is 8.
    int highest = std::max(counter, 0);
    for (const GrooveModel &model : stored)
        highest = std::max(highest, userNumber(model.name()));
    return highest + 1;
}

Groove currentGroove(const NQAudioManager &conductor)
{
    return Groove(QString(), toVector(conductor.volArr()), toVector(conductor.channelsSoundNumbers()),
                  toVector(conductor.activeChannelArray()), conductor.channelsPatternsArr());
}

QString saveUserGroove(Groove groove, tessarune::store::ModelContext &context, QSettings &defaults)
{
    std::vector<GrooveModel> stored;
    for (const auto &record : context.fetchAll())
        if (auto model = GrooveModel::fromRecord(record))
            stored.push_back(std::move(*model));
    const int number = nextUserGrooveNumber(defaults.value(QLatin1String(kUserGrooveCounterKey), 0).toInt(), stored);

    // The groove was passed by value, so its arrays can be moved out without touching the caller's
    // copy.
    const GrooveModel model(kUserPrefix + QString::number(number), std::move(groove.volArr),
                            std::move(groove.soundNumbersArr), std::move(groove.muteArr),
                            std::move(groove.channelsPatternsArr));
    if (!context.insert(model.record()))
        return QString();
    defaults.setValue(QLatin1String(kUserGrooveCounterKey), number);
    defaults.sync();
    return model.name();
}
