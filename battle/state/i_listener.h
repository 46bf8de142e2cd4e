#pragma once

namespace lastwall {

// A receiver of the battle's events. The battle manager sends the first five; the last three are
// never sent.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void IPlay() {}
    virtual void ISuccess() {}
    virtual void IPause() {}
    // Play resumes after a continue; `spendTime` is the seconds the offer held play.
    virtual void IUnPause(float /*spendTime*/) {}
    virtual void IGameOver() {}
    virtual void IOnRespawn() {}
    virtual void IOnStopMovingOn() {}
    virtual void IOnStopMovingOff() {}
};

}  // namespace lastwall
