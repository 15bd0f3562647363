import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defaultReportMetadata } from './reportMetadata';

// Each test creates the store anew, as a page start does, so the loaders run against its storage.
async function createStore() {
  vi.resetModules();
  const { useAppStore } = await import('./appStore');
  return useAppStore;
}

function failWrites() {
  return vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new DOMException('full', 'QuotaExceededError');
  });
}

beforeEach(() => {
  localStorage.clear();
  document.documentElement.className = 'theme-navy';
});
afterEach(() => vi.restoreAllMocks());

describe('store creation', () => {
  it('starts with the eleven fields and ten actions in order, writing nothing to storage', async () => {
    const state = (await createStore()).getState();
    expect(Object.keys(state)).toEqual([
      'activeTab',
      'theme',
      'sidebarExpanded',
      'spcLimitsPayload',
      'spcRestorePayload',
      'costRestorePayload',
      'machiningFeedPayload',
      'machiningDiameterPayload',
      'machiningVcPayload',
      'gcodeCycleTimeMinutes',
      'reportMetadata',
      'setActiveTab',
      'setTheme',
      'toggleSidebar',
      'setSpcLimitsPayload',
      'setSpcRestorePayload',
      'setCostRestorePayload',
      'setMachiningFeedPayload',
      'setMachiningParameters',
      'setGcodeCycleTimeMinutes',
      'setReportMetadata',
    ]);
    expect(state).toMatchObject({
      activeTab: 'HOME',
      theme: 'theme-navy',
      sidebarExpanded: true,
      spcLimitsPayload: null,
      spcRestorePayload: null,
      costRestorePayload: null,
      machiningFeedPayload: null,
      machiningDiameterPayload: null,
      machiningVcPayload: null,
      gcodeCycleTimeMinutes: null,
      reportMetadata: defaultReportMetadata,
    });
    expect(localStorage.length).toBe(0);
  });

  it('takes the theme and metadata from storage', async () => {
    localStorage.setItem('hlv_theme', 'theme-black');
    localStorage.setItem('hlv_operator_meta', '{"operator":"Ayşe Demir"}');
    const state = (await createStore()).getState();
    expect(state.theme).toBe('theme-black');
    expect(state.reportMetadata.operator).toBe('Ayşe Demir');
  });
});

describe('setTheme', () => {
  it('writes the bare id, replaces the html class list and sets the theme', async () => {
    const store = await createStore();
    document.documentElement.className = 'theme-navy stray';
    await store.getState().setTheme('theme-light');
    expect(localStorage.getItem('hlv_theme')).toBe('theme-light');
    expect(document.documentElement.className).toBe('theme-light');
    expect(store.getState().theme).toBe('theme-light');
  });

  it('changes nothing and rejects when the write fails', async () => {
    const store = await createStore();
    failWrites();
    await expect(store.getState().setTheme('theme-black')).rejects.toThrow('yerel depolama alanı dolu.');
    expect(document.documentElement.className).toBe('theme-navy');
    expect(store.getState().theme).toBe('theme-navy');
  });

  it('shows and stores the last of two quick choices', async () => {
    const store = await createStore();
    await Promise.all([store.getState().setTheme('theme-black'), store.getState().setTheme('theme-light')]);
    expect(store.getState().theme).toBe('theme-light');
    expect(localStorage.getItem('hlv_theme')).toBe('theme-light');
    expect(document.documentElement.className).toBe('theme-light');
  });
});

describe('setReportMetadata', () => {
  it('lays the given members over the current ones and writes all six as compact JSON', async () => {
    const store = await createStore();
    store.getState().setReportMetadata({ lot: 'LOT-7' });
    const expected = { ...defaultReportMetadata, lot: 'LOT-7' };
    expect(store.getState().reportMetadata).toEqual(expected);
    expect(localStorage.getItem('hlv_operator_meta')).toBe(JSON.stringify(expected));
    expect(localStorage.getItem('hlv_operator_meta')).not.toMatch(/\n|": "/);
  });

  it('keeps members it does not know', async () => {
    localStorage.setItem('hlv_operator_meta', '{"station":"B2"}');
    const store = await createStore();
    store.getState().setReportMetadata({ operator: 'Can' });
    expect(JSON.parse(localStorage.getItem('hlv_operator_meta')!)).toMatchObject({ station: 'B2', operator: 'Can' });
  });

  it('uses the new metadata for the page even when the write fails', async () => {
    const store = await createStore();
    failWrites();
    expect(() => store.getState().setReportMetadata({ operator: 'Can' })).not.toThrow();
    expect(store.getState().reportMetadata.operator).toBe('Can');
    expect(localStorage.getItem('hlv_operator_meta')).toBeNull();
  });
});

describe('setMachiningParameters', () => {
  it.each([
    ['only f', { f: 0.2 }, { machiningDiameterPayload: 20, machiningFeedPayload: 0.2, machiningVcPayload: 150 }],
    ['d null', { d: null }, { machiningDiameterPayload: null, machiningFeedPayload: 0.1, machiningVcPayload: 150 }],
    [
      'vc undefined',
      { vc: undefined, d: 8 },
      { machiningDiameterPayload: 8, machiningFeedPayload: 0.1, machiningVcPayload: 150 },
    ],
    [
      'all three',
      { d: 10, f: 1.5, vc: 12.6 },
      { machiningDiameterPayload: 10, machiningFeedPayload: 1.5, machiningVcPayload: 12.6 },
    ],
  ])('%s: an absent member keeps its payload, null clears it', async (_case, parameters, expected) => {
    const store = await createStore();
    store.getState().setMachiningParameters({ d: 20, f: 0.1, vc: 150 });
    store.getState().setMachiningParameters(parameters);
    expect(store.getState()).toMatchObject(expected);
  });
});

describe('plain setters', () => {
  it('store their values unchanged, zero included, and toggle the sidebar', async () => {
    const store = await createStore();
    const state = store.getState();
    state.setGcodeCycleTimeMinutes(0);
    state.setActiveTab('NOT_A_MODULE' as never);
    state.toggleSidebar();
    expect(store.getState()).toMatchObject({
      gcodeCycleTimeMinutes: 0,
      activeTab: 'NOT_A_MODULE',
      sidebarExpanded: false,
    });
    store.getState().toggleSidebar();
    expect(store.getState().sidebarExpanded).toBe(true);
  });
});
