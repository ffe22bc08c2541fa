import Game

// A drawn ball in the queue.
BallFace {
    width: 246
}
