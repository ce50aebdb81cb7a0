// The page's start: the string table, this tab's claim on the save, the host services the wasm
// calls, then the game, one frame per animation frame.
import createTycoon from '../tycoon.js';
import { createAds } from './ads.mjs';
import { createAnalytics } from './analytics.mjs';
import { createApp } from './app.mjs';
import { createAudio } from './audio.mjs';
import { createBinding } from './binding.mjs';
import { createRenderer, stampFixedRepeats } from './render.mjs';
import { createSavesHost, startSaves } from './saves.mjs';
import { createStorage } from './storage.mjs';
import { localisePage } from './localise.mjs';
import { backOnTopDialog, onDialogCancel } from './look.mjs';
import { nextTask } from './next-task.mjs';
import { loadStrings } from './strings.mjs';
import { uncoverPage } from './page-cover.mjs';
import { createTabs } from './tabs.mjs';

const params = new URLSearchParams(location.search);

// The page's repeated dialogs are whole before anything reads or fills the page.
stampFixedRepeats(document);

// Asked for at once, before anything waits on them: the string table of the player's language
// and the list of pictures (the page asks for the wasm once its first screen is painted).
const textsLoading = loadStrings();
const spritesLoading = loadSpriteNames();

// The first word of a stop is the one that says why: the runtime's abort tells the page its
// reason, then throws its own words ("Aborted(). Build with ...") out of the frame it stopped.
let fatalShown = false;
function showFatal(message) {
  if (fatalShown) {
    console.error(message);
    return;
  }
  fatalShown = true;
  document.body.dataset.state = 'failed';
  uncoverPage(document);
  console.error(message);
  let box = document.getElementById('fatal');
  if (!box) {
    box = document.createElement('div');
    box.id = 'fatal';
    document.body.prepend(box);
  }
  box.setAttribute('role', 'alert');
  box.hidden = false;
  box.textContent = message;
}

// An abort may come with no reason at all (the wasm ran out of memory, say): the player is still
// told what happened and what to do.
function errorText(error) {
  // Only words count: an object thrown without a message (a wasm exception, say) reads as none.
  const words = typeof error === 'string' ? error : error?.message;
  const text = typeof words === 'string' ? words.trim() : '';
  return text && text !== 'undefined'
    ? text
    : 'no reason was given. Reload the page; your progress up to the last moment is saved.';
}

// One game frame per animation frame, until stopped. The time each frame's work takes is kept
// for the benchmarks (window.tycoonFrameTimes, the last 600 frames, in milliseconds).
function runFrames(module) {
  const times = [];
  globalThis.tycoonFrameTimes = times;
  let last = null;
  let running = true;
  let firstFrame = 'to run'; // then 'painting', then 'shown'
  const frame = (now) => {
    if (!running) return;
    // The first frame's changes were painted before this callback: the page may show now.
    if (firstFrame === 'painting') {
      firstFrame = 'shown';
      uncoverPage(document);
    }
    // A hidden page plays no frames, even where the browser still calls back: its time away is
    // counted when it is shown again.
    if (document.visibilityState === 'hidden') {
      last = null;
      requestAnimationFrame(frame);
      return;
    }
    const delta = last === null ? 0 : Math.max(0, (now - last) / 1000);
    last = now;
    const begin = performance.now();
    try {
      module._tycoon_frame(delta);
    } catch (error) {
      running = false;
      showFatal(`The game stopped: ${errorText(error)}`);
      return;
    }
    if (firstFrame === 'to run') firstFrame = 'painting';
    times.push(performance.now() - begin);
    if (times.length > 600) times.shift();
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  return () => { running = false; };
}

// A hidden page (another tab, a locked phone) counts as a closed game: the save is committed when
// it is hidden, and the game counts the time away when it is shown again.
function followVisibility(module) {
  const changed = () => {
    if (document.visibilityState === 'hidden') module._tycoon_page_hidden();
    else module._tycoon_page_shown();
  };
  document.addEventListener('visibilitychange', changed);
  window.addEventListener('pagehide', () => module._tycoon_page_hidden());
  return () => document.removeEventListener('visibilitychange', changed);
}

// Once the game plays and the page has loaded: the worker's install then finds the files the
// page fetched in the browser's cache instead of competing with the first load for the network.
function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || params.get('sw') === 'off') return;
  const register = () => navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(`[offline] no service worker: ${errorText(error)}`);
  });
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}

// The sprite pictures the page ships (art/sprite/NAME.svg), listed at build time.
async function loadSpriteNames() {
  try {
    const response = await fetch('art/index.json');
    if (response.ok) {
      const names = await response.json();
      return new Set(names.filter((name) => name.startsWith('sprite/')).map((name) => name.slice(7)));
    }
  } catch (error) {
    console.warn(`[pictures] no list of pictures: ${errorText(error)}`);
  }
  return new Set();
}

async function start() {
  const [texts, sprites] = await Promise.all([textsLoading, spritesLoading]);
  document.documentElement.lang = texts.locale;
  localisePage(texts);

  let module = null;
  let failed = false;
  let stopFrames = () => {};
  let stopVisibility = () => {};
  let stopSaves = () => {};
  const stopped = () => module === null;
  const stop = () => {
    if (stopped()) return;
    stopFrames();
    stopVisibility();
    stopSaves();
    module._tycoon_shutdown();
    module = null;
  };
  const tabs = createTabs({ texts });
  await tabs.acquire({ stop });
  // Until the game plays, the screens it fills stay unseen (style.css): its first screen comes
  // together over several tasks, and nothing should be seen moving into place meanwhile.
  document.body.dataset.state = 'starting';

  // The back key closes the top dialog, the game's or the page's own, before the game hears it
  // and asks whether to leave.
  const backKey = () => backOnTopDialog() || (module && module._tycoon_back_key());
  onDialogCancel(backKey);
  const report = (what, flag) => module && module._tycoon_ad_report(what, flag);
  const host = {
    texts,
    storage: createStorage({
      notice(failing) {
        const notice = document.getElementById('save-notice');
        if (!notice) return;
        notice.hidden = !failing;
        if (failing) {
          notice.textContent = texts.get('SaveFailedNotice',
            'Progress cannot be saved: the browser\'s storage is full. Play goes on, and saving resumes once there is room.');
        }
      },
    }),
    analytics: createAnalytics(),
    app: createApp({ texts, backKey, stop }),
    ads: createAds({ params, texts, report }),
    audio: createAudio(),
    renderer: createBinding({
      createRenderer,
      sprites,
      press: (serial) => module && module._tycoon_press(serial),
      // Called from inside the game's frame, which shuts the game down itself; the page stops after.
      fail: (message) => { failed = true; showFatal(message); setTimeout(stop, 0); },
    }),
    fail: (message) => { failed = true; showFatal(message); },
    saves: createSavesHost(),
  };
  // The first screen is painted before the game starts (index.html asks for the wasm then).
  await (globalThis.tycoonFirstPaint ?? new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  // (the tycoon/ marks show the start's steps in a profile: bench/lighthouse/start-profile.mjs)
  module = await createTycoon({
    onRuntimeInitialized: () => performance.mark('tycoon/wasm-ready'),
    host,
    // Beside the page, wherever this module was bundled to.
    locateFile: (name) => new URL(name, document.baseURI).href,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    onAbort: (reason) => showFatal(`The game stopped: ${errorText(reason)}`),
  });
  // The game is put together a step at a time, the browser taking its turn between two steps.
  while (!failed && module._tycoon_setup_step()) await nextTask();
  performance.mark('tycoon/game-started');
  // The first screen comes onto the page in slices (binding.mjs); the game plays once it is there.
  await host.renderer.settled();
  performance.mark('tycoon/first-screen');
  if (failed) return;
  globalThis.tycoon = module;
  globalThis.tycoonRenderer = host.renderer;
  stopFrames = runFrames(module);
  stopVisibility = followVisibility(module);
  const persisted = navigator.storage?.persist?.().catch(() => false);
  const saves = startSaves({ module, host: host.saves, texts, stop, persisted, reload: tabs.reloadToPlay });
  stopSaves = saves.stop;
  document.body.dataset.state = 'playing';
  registerServiceWorker();
}

start().catch((error) => showFatal(`The game could not start: ${errorText(error)}`));
