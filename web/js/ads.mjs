// The simulated rewarded-video SDK's page side: timing, the video overlay with its countdown and
// close button, and the top banner placeholder. Every report reaches the game asynchronously,
// never from inside the call that caused it.
// Page options: ?ads=fail (no video ever loads), ?adSeconds=N (length of a video, 1 to 600),
// ?adLoadMs=N (how long a video takes to load, 0 to 60 000). One that is not such a number is
// ignored, with a warning on the console.

const Report = {
  InitializationFinished: 0, Loaded: 1, FailedToLoad: 2, ShowFailed: 3,
  Shown: 4, Finished: 5, Closed: 6, Clicked: 7,
};

// A page option that must be a number from min to max; the fallback when it is missing or not.
export function numberOption(params, name, fallback, min, max, warn = console.warn) {
  const text = params.get(name);
  if (text === null || text === '') return fallback;
  const value = Number(text);
  if (!Number.isFinite(value) || value < min || value > max) {
    warn(`[ads] ignoring ?${name}=${text}: not a number from ${min} to ${max}; using ${fallback}`);
    return fallback;
  }
  return value;
}

export function createAds({ document = globalThis.document, params, texts, report }) {
  const failLoading = params.get('ads') === 'fail';
  const videoSeconds = Math.round(numberOption(params, 'adSeconds', 5, 1, 600));
  const loadDelayMs = numberOption(params, 'adLoadMs', 800, 0, 60000);
  let overlay = null;

  const later = (what, flag = false, ms = 0) => setTimeout(() => report(what, flag ? 1 : 0), ms);

  function load() {
    later(failLoading ? Report.FailedToLoad : Report.Loaded, false, loadDelayMs);
  }

  function buildOverlay() {
    // A modal dialog of the platform, over whatever dialog asked for the video.
    const root = document.createElement('dialog');
    root.id = 'ad-video';
    root.className = 'ad-video';
    root.setAttribute('aria-labelledby', 'ad-video-title');
    const title = document.createElement('h2');
    title.id = 'ad-video-title';
    title.className = 'ad-video__title';
    const countdown = document.createElement('p');
    countdown.className = 'ad-video__countdown';
    countdown.setAttribute('aria-live', 'polite');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'ad-video__close';
    close.dataset.back = '';  // the back key skips the video
    root.append(title, countdown, close);
    document.body.append(root);
    return { root, title, countdown, close };
  }

  return {
    initialize() {
      later(Report.InitializationFinished);
      load();
    },

    reportLater(what) {
      later(what);
    },

    showVideo() {
      overlay ??= buildOverlay();
      const { root, title, countdown, close } = overlay;
      let left = videoSeconds;
      let finished = false;
      title.textContent = texts.get('AdVideoTitle', 'Advertisement');
      const tick = () => {
        countdown.textContent = finished
          ? texts.get('AdVideoDone', 'Reward earned')
          : texts.get('AdVideoCountdown', 'Reward in {0} s').replace('{0}', String(left));
        close.textContent = finished ? texts.get('AdVideoClose', 'Close') : texts.get('AdVideoSkip', 'Skip');
      };
      tick();
      root.hidden = false;
      close.focus();
      later(Report.Shown);
      const timer = setInterval(() => {
        left -= 1;
        if (left <= 0 && !finished) {
          finished = true;
          clearInterval(timer);
          later(Report.Finished);
        }
        tick();
      }, 1000);
      close.onclick = () => {
        clearInterval(timer);
        close.onclick = null;
        root.hidden = true;
        later(Report.Closed, finished);
        load();
      };
    },

    showBanner() {
      const banner = document.getElementById('ad-banner');
      if (banner) {
        banner.hidden = false;
        if (!banner.textContent.trim()) banner.textContent = texts.get('AdBanner', 'Advertisement');
      }
    },
  };
}
