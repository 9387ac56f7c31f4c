/*
 * A Vibrator that owns another one and puts each call in the journal before it takes effect.
 */
#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/Vibrator.h"

namespace hueleaf {

class JournaledVibrator final : public Vibrator {
public:
    JournaledVibrator(std::unique_ptr<Vibrator> inner, Journal& journal);
    void Vibrate(long milliseconds) override;
    void Cancel() override;

private:
    std::unique_ptr<Vibrator> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
