// What a reader hears of a picture the game swaps: the currency of a price, whether a mine's
// staff member is hired (the default picture stands for nobody yet). Whether a price is out of
// reach the game says itself (a button's Affordable state, render.mjs).
import { pageText as say } from './localise.mjs';

export function refreshReaderNames(document) {
  for (const icon of document.querySelectorAll('img[data-currency-name]')) {
    const gold = /currency\/gold/.test(icon.dataset.picture || icon.getAttribute('src') || '');
    icon.alt = gold ? say('page_gold_name_key', 'Gold') : say('page_money_name_key', 'Money');
  }
  for (const button of document.querySelectorAll('.staff-button')) {
    const face = button.querySelector('img');
    if (!face || !button.dataset.label) continue;
    const hired = !/default-/.test(face.dataset.picture || face.getAttribute('src') || '');
    const name = say(button.dataset.label, button.dataset.label);
    button.setAttribute('aria-label', `${name}: ${hired ? say('page_hired_key', 'Hired') : say('page_not_hired_key', 'Not hired yet')}`);
  }
}
