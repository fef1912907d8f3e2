#pragma once
// Saving the engine's current groove as a new user groove, "User_" followed by a number that is never used
// twice. Main thread (the store's thread).

#include "engine/model/GrooveModel.h"

#include <QString>

#include <vector>

class NQAudioManager;
class QSettings;

namespace tessarune::store {
class ModelContext;
}

// The user default that counts the user grooves saved on this device (absent reads as 0; never decreases).
inline constexpr char kUserGrooveCounterKey[] = "NumberOfGrooveUserSave";

// The number of the next user groove: one more than the counter, or than the highest "User_<n>" among the
// stored grooves when that is higher. A save that was stored but whose counter never reached the disk
// (the app died in between) so never hands out its name again.
int nextUserGrooveNumber(int counter, const std::vector<GrooveModel> &stored);

// The groove as the engine plays it now, unnamed: volumes, sounds, active channels and all seven channels'
// patterns.
Groove currentGroove(const NQAudioManager &conductor);

// Names `groove` "User_<next number>", inserts it into the context and, once stored, moves the counter
// to that number and writes it out. Returns the stored record's name, or an empty string when the store
// refused it (the counter then stays as it was).
QString saveUserGroove(Groove groove, tessarune::store::ModelContext &context, QSettings &defaults);
