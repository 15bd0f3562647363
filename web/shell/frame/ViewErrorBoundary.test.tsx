import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useEffect, useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../store';
import { AppFrame } from './AppFrame';
import { renderStandInView, resetFrameState } from './frameTestSupport';

const fault = new Error("Cannot read properties of undefined (reading 'usl')");

function FailsInRender(): never {
  throw fault;
}

function FailsOnClick() {
  const [broken, setBroken] = useState(false);
  if (broken) throw fault;
  return (
    <button type="button" onClick={() => setBroken(true)}>
      Hesapla
    </button>
  );
}

function FailsInEffect() {
  const [broken, setBroken] = useState(false);
  useEffect(() => setBroken(true), []);
  if (broken) throw fault;
  return <p>Yükleniyor</p>;
}

let homeFails = false;
function HomeThatMayFail() {
  if (homeFails) throw fault;
  return renderStandInView('HOME');
}

const renderView = (tab: string) => {
  if (tab === 'SPC') return <FailsInRender />;
  if (tab === 'COST') return <FailsOnClick />;
  if (tab === 'GCODE') return <FailsInEffect />;
  if (tab === 'HOME') return <HomeThatMayFail />;
  return renderStandInView(tab);
};

const main = () => within(screen.getByRole('main'));
const faultMessage = () => main().findByRole('alert');
const sidebarButton = (label: string) => screen.getByRole('button', { name: label });

// React's development build reports a caught render error as a window error event and on the
// console; jsdom prints the event unless it is cancelled. The boundary adds its own console line.
const cancelReport = (event: ErrorEvent) => event.preventDefault();
let consoleError: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  resetFrameState();
  homeFails = false;
  consoleError = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  window.addEventListener('error', cancelReport);
});
afterEach(() => {
  window.removeEventListener('error', cancelReport);
  vi.restoreAllMocks();
});

describe('a view that fails', () => {
  it.each([
    ['while it renders', 'SPC Kalite Analizi', async () => undefined],
    ['after a click inside it', 'Parça Maliyeti & Teklif', () => userEvent.click(main().getByText('Hesapla'))],
    ['in an effect', 'CNC G-Kod & Strok', async () => undefined],
  ])('%s shows the fault in the view box and leaves the frame working', async (_, module, provoke) => {
    const user = userEvent.setup();
    render(<AppFrame renderView={renderView} />);
    await user.click(sidebarButton(module));
    // The new view comes once the home view's exit has ended.
    await waitFor(() => expect(main().queryByRole('heading', { name: 'Görünüm HOME' })).toBeNull());
    await provoke();

    const alert = await faultMessage();
    expect(alert).toHaveTextContent('Bu görünümde bir program hatası oluştu');
    expect(alert).toHaveTextContent("Cannot read properties of undefined (reading 'usl')");
    expect(consoleError).toHaveBeenCalledWith('Görünüm hatası:', fault, expect.any(String));
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('ZORV MERIDEX');

    await user.click(sidebarButton('Menüyü Daralt'));
    expect(sidebarButton('Menüyü Genişlet')).toBeInTheDocument();
    await user.click(sidebarButton('Menüyü Genişlet'));

    // Another module replaces the failed view; its form takes typing.
    await user.click(sidebarButton('Kalite Raporu & FAI'));
    await main().findByRole('heading', { name: 'Görünüm REPORTS' });
    expect(main().queryByRole('alert')).toBeNull();
    await user.type(main().getByLabelText('Form alanı'), 'LOT-7');
    expect(main().getByLabelText('Form alanı')).toHaveValue('LOT-7');
  });

  it('goes back to the home view from the fault', async () => {
    const user = userEvent.setup();
    render(<AppFrame renderView={renderView} />);
    await user.click(sidebarButton('SPC Kalite Analizi'));
    await user.click(within(await faultMessage()).getByRole('button', { name: 'Ana Sayfaya Dön' }));
    await main().findByRole('heading', { name: 'Görünüm HOME' });
    expect(useAppStore.getState().activeTab).toBe('HOME');
  });

  it('builds a failed home view afresh from its own fault', async () => {
    homeFails = true;
    const user = userEvent.setup();
    render(<AppFrame renderView={renderView} />);
    const alert = await faultMessage();
    homeFails = false;
    await user.click(within(alert).getByRole('button', { name: 'Ana Sayfaya Dön' }));
    expect(main().getByRole('heading', { name: 'Görünüm HOME' })).toBeInTheDocument();
    expect(main().queryByRole('alert')).toBeNull();
  });
});
