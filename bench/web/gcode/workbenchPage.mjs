// The G-code workbench as the page benchmarks open it: the in-page driver (inPage.js with the
// program generator and the timing helpers in front of it) and how to bring the workbench on
// screen in each place.
import { generateProgram } from '../../engine/generate-program.mjs';
import { inPageScript } from '../benchPages.mjs';

export const pageScript = inPageScript(new URL('./inPage.js', import.meta.url), generateProgram);

export const benchObject = 'gcodeViewBench';

export async function openInChromium(page) {
  await page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
  await page.locator('#gcode-program').waitFor();
}

export async function openInHost(session, drivenHost, waitFor) {
  await drivenHost.clickWhenShown(session, 'CNC G-Kod & Strok');
  await waitFor('the G-code editor', () => session.execute(`return !!document.getElementById('gcode-program');`));
}
