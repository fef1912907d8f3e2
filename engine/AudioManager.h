#pragma once
// NQAudioManager: the app's one engine object and the store of all musical and screen state.
// Views reach it as `conductor`. Main thread unless a member says otherwise.

#include <QObject>

class NQAudioManager : public QObject
{
    Q_OBJECT

public:
    explicit NQAudioManager(QObject *parent = nullptr);
    ~NQAudioManager() override;
};
