#pragma once
// What a panel offers the back key: the navigator hands a back press to every behaviour on the
// current panel's object that implements this.

class BackHandler {
public:
    virtual ~BackHandler() = default;
    // The panel's answer to the back key.
    virtual void Back() = 0;
};
