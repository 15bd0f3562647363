import { engineReady, type CapabilityResult } from '../../../../engine';
import { analyzeForm } from '../formAnalysis';
import { defaultSpcForm } from '../spcDefaults';

/** The capability of the view's default form, as a fresh visit shows it. */
export async function defaultCapability(): Promise<CapabilityResult> {
  await engineReady;
  const outcome = analyzeForm(defaultSpcForm);
  if (!outcome.ok) throw new Error(outcome.refusal);
  return outcome.result.capability;
}
