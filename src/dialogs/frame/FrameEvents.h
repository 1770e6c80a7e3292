#pragma once
// The virtual handlers that frame dialogs, frame sheets and frame pages declare alike, in their slot order.

/// OnUserEvent1 to OnUserEvent10: WM_USER+201 to WM_USER+210, with their result returned.
#define VY_FRAME_USER_EVENTS()                                                                                         \
    virtual LRESULT OnUserEvent1(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent2(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent3(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent4(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent5(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent6(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent7(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent8(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent9(WPARAM wParam, LPARAM lParam);                                                        \
    virtual LRESULT OnUserEvent10(WPARAM wParam, LPARAM lParam);

/// The handlers of the strip's buttons and of the favourites box.
#define VY_FRAME_COMMANDS()                                                                                            \
    virtual void OnFrameOk();                                                                                          \
    virtual void OnFrameCancel();                                                                                      \
    virtual void OnFrameHelp();                                                                                        \
    virtual void OnFrameUpdate();                                                                                      \
    virtual void OnFrameTemplate();                                                                                    \
    virtual void OnFrameFactory();                                                                                     \
    virtual void OnFrameClone();                                                                                       \
    virtual void OnFrameBitmap();                                                                                      \
    virtual void OnFrameRollover();                                                                                    \
    virtual void OnFrameFavorite();
