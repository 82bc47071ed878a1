// The player at a desktop: a mouse that clicks in the game's picture, a keyboard that types.
import { setTimeout as sleep } from 'node:timers/promises';
import { mouse } from './hunt.mjs';

// Enter through Chromium's protocol, as a key that types its carriage return (a keyboard's and a
// phone keyboard's Enter alike).
export async function pressEnter(cdp) {
  const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...enter, text: '\r', unmodifiedText: '\r' });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...enter });
}

// The desktop's player: the mouse clicks (and then leaves the spot, so that nothing stays lit
// under it), the keyboard types.
export function desktopPlayer(page, screen, cdp) {
  return {
    hand: mouse(screen),
    async select(x, y, width = 640) {
      await screen.click(x, y, width);
      await screen.point(width === 800 ? 10 : 100, width === 800 ? 10 : 100, width);
    },
    // Every letter is typed as a key that brings that letter, as a keyboard laid out for it does.
    // In Chromium that is a key press with its text (page.keyboard.type would insert the letters it
    // has no key for as composed text, which reaches no page that is not an edit box); Firefox's
    // WebDriver gives a key its letter itself.
    async typeName(text) {
      for (const letter of text) {
        if (cdp) {
          await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter, unmodifiedText: letter });
          await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
        } else {
          await page.keyboard.type(letter);
        }
        await sleep(50);
      }
    },
    async enter() {
      await screen.point(100, 100);
      return cdp ? pressEnter(cdp) : page.keyboard.press('Enter');
    },
  };
}
