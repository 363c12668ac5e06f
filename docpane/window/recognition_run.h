// TRecognitionRun: makes a recognised page of a copy of a page image. It touches no page but its own, so a
// failure or a cancel loses nothing, and the host may do to the window what it likes meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "docpane/storage/page_content.h"
#include "docpane/window/status_bar.h"

/// How long work is watched.
struct TWorkWatch {
    TStatusBar& status;
    TProgressCallback callback;
    void* user;
    std::function<bool()> isCancelled;
};

class TRecognitionRun {
public:
    TRecognitionRun(const TRecognitionOptions& options, std::string dataPath, const TWorkWatch& watch)
        : options_(options), dataPath_(std::move(dataPath)), watch_(watch) {}

    /// The new page, all but its search text; nothing after a failure or a cancel. Call it once.
    std::optional<TPageContent> Recognise(const TPageContent& scan);

private:
    void SetResolution();
    bool RecogniseMono();
    bool RecognisePalette();
    bool RunMainRecognition(TRKDib& image);
    bool KeepPhotos(const TRKDib& source);
    bool Tidy();
    bool ShrinkImage();

    const TRecognitionOptions options_;
    const std::string dataPath_;
    const TWorkWatch& watch_;
    TPageContent page_;
};

/// In place. A slope too slight to matter, or a cancel, leaves the image as it is.
void StraightenPage(TRKDib& image, const TWorkWatch& watch);

/// Rounds by the first decimal digit alone.
int32_t ToIntHalfUp(double value);
