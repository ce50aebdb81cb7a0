// Plays the renderer's part on the page with made-up values (see mock.html).
const params = new URLSearchParams(location.search);
const scene = params.get('scene') || 'main';
const lang = params.get('lang') || 'en';
const table = (await (await fetch(`/content/strings/${lang}.json`)).json()).StringLocalizationTable;
const t = (key) => table[key] ?? key;
await import('/web/js/look.mjs');
const { localisePage } = await import('/web/js/localise.mjs');
(await import('/web/js/render.mjs')).stampFixedRepeats(document);
localisePage({ get: (key, fallback) => table[key] ?? fallback });
document.documentElement.lang = lang;
const $ = (id) => document.getElementById(id);

function stamp(kind, n, parentId) {
  const template = document.getElementById(`template-${kind}`);
  const clone = template.content.cloneNode(true);
  for (const element of clone.querySelectorAll('*')) {
    for (const attribute of [...element.attributes]) {
      if (attribute.value.includes('{n}')) element.setAttribute(attribute.name, attribute.value.replaceAll('{n}', n));
    }
  }
  $(parentId).append(clone);
}
const text = (id, value) => { $(id).textContent = value; };
const show = (id, on = true) => { $(id).hidden = !on; };
const picture = (id, name) => {
  const el = $(id);
  el.dataset.picture = name;
  if (el.tagName === 'IMG') el.src = `art/${name}.svg`;
  else el.style.setProperty('--picture', `url("art/${name}.svg")`);
};
const tint = (id, [r, g, b, a]) => $(id).style.setProperty('--tint', `rgb(${r} ${g} ${b} / ${a / 255})`);
const moneyTag = (amount) => {
  const el = document.createDocumentFragment();
  const img = document.createElement('img');
  img.className = 'sprite'; img.src = 'art/sprite/CurrencyIcon.svg'; img.alt = '';
  el.append(img, ` ${amount}`);
  return el;
};

const names = ['Pebble', 'Driftwood', 'Lantern', 'Copperleaf', 'Thistle', 'Marble', 'Cobalt', 'Saffron', 'Orbit'].map((n) => t(`MineName_${n}`));
const gold = [238, 183, 75, 255], grey = [77, 77, 77, 255], clear = [77, 77, 77, 0];

for (let i = 1; i <= 9; i++) stamp('mine', i, i <= 5 ? 'coins-panel/first-half' : 'coins-panel/second-half');
stamp('lock', 4, 'coins-panel/content');
for (let i = 10; i <= 18; i++) stamp('mine', i, i <= 14 ? 'nft-panel/first-half' : 'nft-panel/second-half');
stamp('lock', 1, 'nft-panel');
show('nft-panel/content', false);

const state = [
  { open: true, level: '37/50', income: '1.28 K', price: '2.71 K', time: '00:01', auto: true, staff: [1, 1, 1], ok: true, fill: 1 },
  { open: true, level: '12/50', income: '24.60 K', price: '96.14 K', time: '00:02', auto: false, staff: [0, 1, 0], ok: false, fill: 0.45 },
  { open: true, level: '1/50', income: '800', price: '41.04 K', time: t('click_key'), auto: false, staff: [0, 0, 0], ok: true, fill: 1, usable: true },
  { open: false, cost: '2.16 M', ok: false },
  { open: false, cost: '129.60 M', ok: false },
];
for (let i = 1; i <= 9; i++) {
  const s = state[i - 1] || { open: false, cost: '7.78 B' };
  const id = (w) => `mine-${i}/${w}`;
  text(id('name-text'), names[i - 1]);
  text(id('mine-name-text'), names[i - 1]);
  show(id('closed-ui'), !s.open);
  show(id('opened-ui'), s.open);
  $(id('cost-text')).replaceChildren(moneyTag(s.cost || ''));
  picture(id('open-button-image'), s.ok ? 'ui/open-enabled' : 'ui/open-disabled');
  if (s.open) {
    text(id('level-text'), s.level);
    text(id('income-text'), s.income);
    text(id('upgrade-text'), s.price);
    text(id('time-text'), s.auto ? t('max_key') : s.time);
    tint(id('level-button-image'), s.ok ? gold : grey);
    tint(id('click-button-image'), s.usable ? gold : clear);
    $(id('click-button')).disabled = !s.usable;
    show(id('progress-manual'), !s.auto);
    show(id('progress-automate'), s.auto);
    $(id('progress-manual')).style.setProperty('--sx', s.fill);
    const kinds = ['manager', 'insider', 'optimizer'];
    kinds.forEach((k, j) => picture(id(`${k}-image`), s.staff[j] ? `staff/${k}-0${i}` : `staff/default-${k}`));
  }
}
for (const n of [4, 1]) {
  $(`lock-${n}/cost-text`).textContent = n === 4 ? '7.78 B' : '333 AA';
  picture(`lock-${n}/unlock-image`, 'ui/unlock-button-off');
}

text('top-panel/money-text', '12.45 K');
text('top-panel/gold-text', '18');
text('top-panel/investors-text', '0');
text('ad-panel/gold-label', t('gold_ad_key'));
text('ad-panel/future-label', t('future_ad_key'));
text('ad-panel/accelerator-label', t('accelerate_fifteen_key'));
text('ad-panel/gold-status-text', '01:42:07');
text('ad-panel/future-status-text', t('loading_key'));
show('ad-panel/future-status-image', true);
$('ad-panel/gold-button').disabled = true;
$('ad-panel/gold-group').style.opacity = 0.25;
show('ad-panel/accelerator-loading', false);
show('ad-panel/accelerator-status', true);
show('ad-panel/accelerator-time', true);
text('ad-panel/accelerator-time-text', '00:04:51');

const dialogs = {
  manager: () => {
    show('manager-dialog/dialog');
    picture('manager-dialog/staff-image', 'staff/manager-02');
    text('manager-dialog/name-text', 'Pell Morrow');
    text('manager-dialog/price-text', '4.80 K');
    show('manager-dialog/tutorial-arrow');
  },
  insider: () => {
    show('insider-dialog/dialog');
    picture('insider-dialog/staff-image', 'staff/insider-03');
    text('insider-dialog/name-text', 'Oswin Fenwick');
    text('insider-dialog/multiplier-text', 'X2');
    text('insider-dialog/price-text', '');
    show('insider-dialog/currency-icon', false);
    show('insider-dialog/ad-icon');
    show('insider-dialog/loading-ad-status');
    $('insider-dialog/buy-button').disabled = true;
    $('insider-dialog/buy-group').style.opacity = 0.55;
  },
  offline: () => {
    show('offline-income-dialog/window');
    text('offline-income-dialog/title', t('offline_income_title_key'));
    text('offline-income-dialog/explanation', t('offline_income_explanation_key'));
    text('offline-income-dialog/amount-text', '3.25 M');
    text('offline-income-dialog/collect-label', t('offline_income_collect_key'));
    text('offline-income-dialog/video-label', t('offline_income_video_key'));
    text('offline-income-dialog/gold-label', t('offline_income_gold_key'));
  },
  future: () => {
    show('future-income-dialog/window');
    text('future-income-dialog/title', t('future_income_title_key'));
    text('future-income-dialog/amount-text', '812.40 M');
    text('future-income-dialog/positive-text', t('future_income_positive_key'));
    show('future-income-dialog/negative-text', false);
    show('future-income-dialog/ok-button', false);
    text('future-income-dialog/video-label', t('future_income_video_key'));
    text('future-income-dialog/close-label', t('future_income_close_key'));
  },
  shortage: () => {
    show('no-resources-dialog/dialog');
    text('no-resources-dialog/value-crystal-text', '15');
    show('no-resources-dialog/value-money-text', false);
  },
  current: () => { show('current-screen-dialog/dialog'); text('current-screen-dialog/dialog-text', t('coins_screen_key')); },
  settings: () => { show('sound-settings/dialog'); $('sound-settings/sound-toggle').setAttribute('aria-checked', 'false'); },
  consent: () => show('privacy-policy/dialog'),
  exit: () => show('exit-detector/dialog'),
  investors: () => {
    show('assets-screen', false); show('investors-screen');
    picture('bottom-panel/assets-image', 'ui/bottom-button'); picture('bottom-panel/investors-image', 'ui/bottom-button-selected');
    picture('background', 'backgrounds/investors');
    text('investors-screen/before-value-text', '12.50 K/s');
    text('investors-screen/after-value-text', '14.90 K/s');
    text('investors-screen/money-text', '333.10 AA');
    text('investors-screen/investors-text', '128');
    show('investors-screen/arrow-step8-1'); show('investors-screen/arrow-step8-2'); show('investors-screen/arrow-step8-3');
  },
  'investors-dialog': () => { dialogs.investors(); show('investors-screen/dialog'); },
  hint: () => { show('tutorial-dialog/dialog'); text('tutorial-dialog/dialog-text', t('tutorial_level2_key')); show('mine-1/arrow-step-2'); },
  hint10: () => { show('assets-tutorial-panel/dialog'); text('assets-tutorial-panel/dialog-text', t('tutorial_level10_key')); show('assets-tutorial-panel/arrow-step-10'); },
  hint8: () => { show('assets-tutorial-panel/dialog'); text('assets-tutorial-panel/dialog-text', t('tutorial_level8_key')); show('assets-tutorial-panel/arrow-step-8'); },
  arrows: () => { show('mine-1/arrow-step-2'); show('mine-2/arrow-step-3'); show('mine-3/arrow-step-6'); show('mine-1/arrow-step-4'); },
  long: () => { text('top-panel/money-text', '888.88 CA'); text('top-panel/gold-text', '9999'); text('top-panel/investors-text', '888.88 B'); text('mine-2/income-text', '888.88 CA'); text('mine-2/upgrade-text', '888.88 CA'); text('mine-3/income-text', '888.88 CA'); },
  longest: () => { text('top-panel/money-text', '888.88 CA'); text('top-panel/gold-text', '888.88 CA'); text('top-panel/investors-text', '888.88 CA'); },
  nft: () => {
    show('coins-panel', false); show('nft-panel');
    picture('assets-screen/coins-image', 'ui/tab'); picture('assets-screen/nft-image', 'ui/tab-selected');
    $('lock-1/cost-text').textContent = '333 AA';
  },
};
for (const part of scene.split(',')) dialogs[part]?.();
document.body.dataset.mock = 'ready';
