#pragma once
// A named snapshot of the drum machine. Grooves are shared by reference (GroovePtr): the six slots hold the
// very objects of the first six factory grooves, so writing into a slot's groove writes that factory groove.
// The arrays inside are values: assigning a field replaces it. Main thread only.

#include "engine/model/PatternTypes.h"

#include <QString>

#include <memory>
#include <vector>

class Groove
{
public:
    Groove(QString name, std::vector<float> volArr, std::vector<int> soundNumbersArr, std::vector<bool> muteArr,
           ChannelsPatterns channelsPatternsArr)
        : name(std::move(name))
        , volArr(std::move(volArr))
        , soundNumbersArr(std::move(soundNumbersArr))
        , muteArr(std::move(muteArr))
        , channelsPatternsArr(std::move(channelsPatternsArr))
    {
    }

    QString name;
    std::vector<float> volArr;          // per channel: hit velocity 0-127
    std::vector<int> soundNumbersArr;   // per drum channel 0-5: index into the drum bank
    std::vector<bool> muteArr;          // per channel 0-6: true = the channel plays
    ChannelsPatterns channelsPatternsArr;
};

using GroovePtr = std::shared_ptr<Groove>;

inline GroovePtr makeGroove(QString name, std::vector<float> volArr, std::vector<int> soundNumbersArr,
                            std::vector<bool> muteArr, ChannelsPatterns channelsPatternsArr)
{
    return std::make_shared<Groove>(std::move(name), std::move(volArr), std::move(soundNumbersArr),
                                    std::move(muteArr), std::move(channelsPatternsArr));
}
