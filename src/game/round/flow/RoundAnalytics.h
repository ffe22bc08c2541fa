#pragma once

namespace App
{

struct RoundContext;

/// Reports the moments of a round, each with the figures that belong to it.
class RoundAnalytics
{
public:
    explicit RoundAnalytics(const RoundContext& round) : mRound(round) {}

    static void SetUserProperties();
    void TrackGameStart() const;
    void TrackMatchFound() const;
    void TrackBingo(int count) const;
    void TrackGameFinish() const;
    void TrackGameLeave() const;

private:
    int BoostersCount() const;

    const RoundContext& mRound;
};

}
